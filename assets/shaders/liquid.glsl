// What water and lava share. On their sheet, u is the sum of the drops' mounds, and v is the depth
// under the surface in board units.
uniform vec4 uTime;
uniform vec4 uShoreline;

// 1 in the liquid and 0 outside, with an edge one pixel soft.
float Wetness() { return clamp((vUv.x - uShoreline.x) / max(fwidth(vUv.x), 1e-4) + 0.5, 0.0, 1.0); }

// From -1 to 1, once round for each unit. Far cheaper than a sine.
vec2 Wave(vec2 x) {
  vec2 ramp = abs(fract(x) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Drifting blotches from -1 to 1, about one to a unit of `at`.
float Swirl(vec2 at, float time) {
  vec2 bent = at + 0.17 * Wave(at.yx * vec2(0.83, 0.71) + vec2(time, -0.8 * time));
  vec2 waves = Wave(vec2(bent.x + 0.4 * bent.y, bent.y - 0.3 * bent.x) + 0.3 * time);
  return 0.5 * (waves.x + waves.y);
}
