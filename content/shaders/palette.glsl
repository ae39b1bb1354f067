// Palettes turn colours to any hue, and some hues glare when they fill the screen. This leaves sky
// blue alone, and eases lime to mint, mustard to apricot, magenta to orchid, red to rose and pure
// blue to cornflower.
vec3 Softened(vec3 c) {
  float green = max(min(c.g - c.b, 1.5 * c.g - c.b - 0.5 * c.r), 0.0);
  float lime = max(min(c.r - c.b, 2.0 * (c.g - c.r)), 0.0);
  float mustard = max(min(c.g, 4.0 * c.r - 3.0 * c.g) - c.b, 0.0);
  float magenta = max(min(c.r, c.b) - c.g, 0.0);
  float red = max(c.r - max(c.g, c.b), 0.0);
  float blue = max(c.b - max(c.r, c.g) - 0.25, 0.0);
  return c + green * vec3(0.0, -0.1, 0.45) + lime * vec3(-0.6, 0.0, 0.0) +
         mustard * vec3(0.22, -0.1, 0.06) + magenta * vec3(-0.12, 0.4, 0.05) +
         red * vec3(0.12, 0.42, 0.66) + blue * vec3(0.15, 0.55, 0.1);
}
