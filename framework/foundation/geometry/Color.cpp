/*
 * Holds the parts of Color that need the drawing context or the stream helpers. They all work on
 * the one packed int, so a serialized colour is just that int.
 */
#include "framework/foundation/geometry/Color.h"

#include "framework/foundation/geometry/Shape.h"
#include "framework/graphics/context/GraphicsBase.h"

using pivra::morla::ui::GraphicsBase;

namespace pivra::morla::type {

Color::Color(const platform::Color& color) : color_(GraphicsBase::ColorToArgb(color)) {}

platform::Color Color::GetColor() const { return GraphicsBase::ArgbToColor(color_); }

Color::operator platform::Color() const { return GetColor(); }

// Alpha comes first: 0x80FF0000 gives "ARGB(128,255,0,0)".
String Color::ToString() const {
  return String("ARGB(") + A() + "," + R() + "," + G() + "," + B() + ")";
}

void Color::Serialize(java::io::OutputStream& stream) const { fields::Write(stream, color_); }

void Color::Deserialize(java::io::InputStream& stream) { fields::Read(stream, color_); }

}  // namespace pivra::morla::type
