#pragma once

namespace quilmar::main {

// Enters `main.Main` among the root types of the program's assembly, where the application
// manager and the test driver look for the game.
void RegisterGame();

}  // namespace quilmar::main
