// The pattern of charcoal and of cooling lava: plates about a unit across, with cracks between.
vec3 Scatter(vec3 cell) {
  cell = fract(cell * vec3(0.1031, 0.103, 0.0973));
  cell += dot(cell, cell.yxz + 33.33);
  return fract((cell.xxy + cell.yxx) * cell.zyx);
}

// x is the distance from the nearest crack, and y a number from 0 to 1 that names the plate.
vec2 Plates(vec3 point) {
  vec3 home = floor(point - 0.5);
  float nearest = 9.0;
  float second = 9.0;
  float plate = 0.0;
  for (int i = 0; i < 8; ++i) {
    vec3 cell = home + vec3(i & 1, (i >> 1) & 1, i >> 2);
    vec3 chance = Scatter(cell);
    float away = distance(point, cell + 0.2 + 0.6 * chance);
    second = min(second, max(away, nearest));
    if (away < nearest) plate = chance.x;
    nearest = min(nearest, away);
  }
  return vec2(second - nearest, plate);
}

// From dull red at 0 to yellow at 1.
vec3 EmberColor(float heat) {
  return mix(vec3(0.9, 0.16, 0.04), vec3(1.0, 0.86, 0.3), heat * heat);
}
