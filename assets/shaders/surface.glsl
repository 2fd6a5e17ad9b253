// What a surface shader is written with: `BaseColor` and `Shade`.
//
// Light is worked out on the colours as the screen shows them. That is not how nature adds it up,
// but it is cheap and keeps toy colours saturated in the shade.
#define VARYING in
#include "varyings.glsl"

uniform sampler2D uTexture;
uniform sampler2D uNormalMap;
uniform sampler2D uEmissionMap;
uniform sampler2DShadow uShadowMap;
uniform vec3 uEmission;
uniform vec2 uFinish;  // Gloss and metal.
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSpotColor;

out vec4 oColor;

const float kSunShare = 0.6;
const float kWrap = 0.2;        // How far sunlight creeps round into the shade.
const float kSkyShare = 0.14;   // How much more ambient light comes from above than from the side.
const float kSpotShare = 0.2;
const float kSunInShadow = 0.55;

// The material's colour, texture and vertex colours together.
vec4 BaseColor() {
#ifdef VERTEX_COLORS
  vec4 color = vColor;
#else
  vec4 color = WithAlphaMultipliedIn(uColor);
#endif
#ifdef TEXTURE
  color *= texture(uTexture, vUv);
#endif
  return color;
}

// The normal, in terms of the tangent, the bitangent and the mesh's own normal.
vec3 Relief() {
#ifdef NORMAL_MAP
  vec3 relief = texture(uNormalMap, vUv).xyz * 2.0 - 1.0;
#else
  vec3 relief = vec3(0.0, 0.0, 1.0);
#endif
#ifdef TWO_SIDES
  if (!gl_FrontFacing) relief = -relief;
#endif
  return relief;
}

float Facing(vec3 relief, vec3 axes) {
#ifdef NORMAL_MAP
  return dot(relief, axes);
#else
  return relief.z * axes.z;
#endif
}

// 1 in the open, 0 in a shadow.
float SunReaches() {
#ifdef SHADOWS
  return texture(uShadowMap, vec3(vInShadowMap.xy, min(vInShadowMap.z, 1.0)));
#else
  return 1.0;
#endif
}

vec3 Light(vec3 relief, float sunReaches) {
  float sun = max(Facing(relief, vSunward) * (1.0 - kWrap) + kWrap, 0.0);
  sun *= mix(kSunInShadow, 1.0, sunReaches) * kSunShare;
  vec3 light = uAmbient * (1.0 + kSkyShare * relief.z * vSkyward.z) + uSunColor * sun;
#ifdef SPOT
  float pool = max(1.0 - dot(vInSpot, vInSpot), 0.0);
  light += uSpotColor * (kSpotShare * pool * pool);
#endif
  return light;
}

vec3 Emission() {
#if defined(EMISSION_MAP_SHARED)
  return uEmission * texture(uTexture, vUv).rgb;
#elif defined(EMISSION_MAP)
  return uEmission * texture(uEmissionMap, vUv).rgb;
#else
  return uEmission;
#endif
}

// Adds the sun's highlight, the sheen of the sky at the rim, and for metal the mirrored world.
vec3 Polish(vec3 color, vec4 base, vec3 relief, float sunReaches) {
#ifdef NORMAL_MAP
  vec3 normal = normalize(mat3(vTangent, vBitangent, vNormal) * relief);
#else
  vec3 normal = normalize(vNormal * relief.z);
#endif
  float gloss = uFinish.x;
  float head = dot(normal, vToEye);
  vec3 mirrored = 2.0 * head * normal - vToEye;
  float toSun = dot(mirrored, uToSun);

#ifdef METAL
  float height = mirrored.y * 0.7 + toSun * 0.45;
  float world = 0.68 + 0.4 * smoothstep(-0.3, 0.4, height) + 0.25 * smoothstep(0.35, 0.95, -height);
  color = mix(color, base.rgb * world * (0.6 * uAmbient + 0.68 * uSunColor), uFinish.y);
#endif

  float glow = max(toSun, 0.0);
  glow *= glow;
  glow *= glow;
  float size = mix(0.5, 0.055, gloss);
  float glint = smoothstep(1.0 - size, 1.0 - size * gloss * 0.55, toSun);
  float rim = 1.0 - clamp(head, 0.0, 1.0);
  vec3 shine = uSunColor * ((glint * gloss * 0.75 + glow * 0.22) * mix(0.25, 1.0, sunReaches));
  shine += uAmbient * (rim * rim * rim * 0.75);
  // A clear surface keeps its highlight, until it has almost faded away.
  return color + shine * gloss * min(base.a * 3.0, 1.0) * max(1.0 - color, 0.25);
}

// The finished pixel of a surface of that colour.
vec4 Shade(vec4 base) {
#ifndef TRANSPARENT
  base.a = 1.0;
#endif
  vec3 color = base.rgb;
#ifdef LIT
  vec3 relief = Relief();
  float sunReaches = SunReaches();
  color *= Light(relief, sunReaches);
#endif
#ifdef GLOSS
  color = Polish(color, base, relief, sunReaches);
#endif
#ifdef EMISSION
  color += Emission() * max(base.a - color, 0.0);
#endif
#ifdef ADDITIVE
  return vec4(color, 0.0);
#else
  return vec4(color, base.a);
#endif
}
