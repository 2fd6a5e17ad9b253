// The vertex shader of every surface.
#define VARYING out
#include "varyings.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aTangent;
layout(location = 5) in vec3 aBitangent;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTiling;
uniform vec3 uEye;
uniform mat4 uToSpot;
uniform mat4 uToShadowMap;
uniform float uShadowTexel;

// A coat must land on exactly the depth of the surface under it.
invariant gl_Position;

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }

vec3 AlongSurface(vec3 v) {
  v = mat3(uModel) * v;
  return Unit(v - vNormal * dot(v, vNormal));
}

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vPosition = world.xyz;
  vToEye = Unit(uEye - world.xyz);
  vUv = aUv * uTiling.xy + uTiling.zw;
  vColor = WithAlphaMultipliedIn(aColor * uColor);

  // These columns keep normals square to a surface that is scaled unevenly.
  mat3 m = mat3(uModel);
  mat3 forNormals = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = Unit(forNormals * aNormal) * (dot(forNormals[0], m[0]) < 0.0 ? -1.0 : 1.0);
  vTangent = AlongSurface(aTangent);
  vBitangent = AlongSurface(aBitangent);
  mat3 axes = mat3(vTangent, vBitangent, vNormal);
  vSunward = uToSun * axes;
  vSkyward = vec3(0.0, 1.0, 0.0) * axes;

  vec4 inSpot = uToSpot * world;
  vInSpot = inSpot.xy / max(inSpot.w, 0.001);
  // Lifted off the surface, which would otherwise shade itself in stripes.
  vec3 lift = (vNormal * 1.5 + uToSun * 0.75) * uShadowTexel;
  vInShadowMap = (uToShadowMap * vec4(world.xyz + lift, 1.0)).xyz;
}
