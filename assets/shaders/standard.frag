// The shader of a material that names no other. To write another, start from this one: declare a
// `uniform vec4` for each of the material's parameters, read what you need of varyings.glsl, and
// change the colour before or after it is shaded, or `discard`.
#include "surface.glsl"

void main() { oColor = Shade(BaseColor()); }
