// The sky behind the board, with the place's scenery over it. One opaque pass, because blending a
// second screenful would cost as much again.
#include "surface.glsl"

uniform vec4 uTopColor;
uniform vec4 uBottomColor;

void main() {
  vec3 color = mix(uBottomColor.rgb, uTopColor.rgb, clamp(vUv.y * 1.2 - 0.15, 0.0, 1.0));
#ifdef TEXTURE
  // Past the sides of the screen, where only a designer's panning camera looks, the landscape goes
  // on in its mirror image.
  vec4 scenery = texture(uTexture, vec2(1.0 - abs(1.0 - mod(vUv.x, 2.0)), vUv.y));
  color = color * (1.0 - scenery.a) + scenery.rgb;
#endif
  oColor = vec4(color, 1.0);
}
