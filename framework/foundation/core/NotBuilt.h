#pragma once

// Stands where code calls something that is not written yet, and logs that as an error.
void NotBuilt(const char* what);
