// The touch values behind a region: its UI component's when that has them, else the top form's.
#pragma once

namespace pivra::morla::surface {

class TouchComponent;

// The type half of a region's value.
constexpr int ValueType(int value) { return value & ~0xFFFF; }

int GetOwnerValue(const TouchComponent& region, int type);
void SetOwnerValue(const TouchComponent& region, int type, int value);

}  // namespace pivra::morla::surface
