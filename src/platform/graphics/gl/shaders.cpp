/*
 * Holds the GLSL text for surfaces, shadow depth, sky, overlays and smoothing. The prelude
 * declares what they share, and names such as PLAIN, GLASS, TEXTURED and SHADOW_TAPS must be
 * defined ahead of the text that tests them. The depth shader fills the map that the surface
 * shader looks up, so both must place a point in it alike. Surfaces and overlays put out colours
 * already multiplied by alpha, which blending has to expect. In the surfaces' light, a glow of 1
 * gives a gain of 1 and adds only the emission, so neither sun nor shadow changes the paint.
 */
#include "platform/graphics/gl/shaders.h"

// A software rasteriser runs both sides of every branch, so variants are chosen by the preprocessor. Squaring and the
// square root stand in for the sRGB curve: a colour in full light comes out as it went in, at a fraction of the cost.
namespace tumble::gl {

// The block must keep the order and types of ViewUniforms. Under std140 a mat4 takes 64 bytes and
// a vec4 16, so two matrices and nine vectors fill 272 bytes without gaps, and `eye` starts at
// byte 128; a lone float or vec3 added on one side could shift what follows it. The precision
// lines are needed because GLSL ES gives fragment shaders no default for floats, and neither stage
// one for shadow samplers. `clamp01` is a macro so that it takes vectors as well as single
// numbers.
const std::string_view kShaderPrelude = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
  mat4 worldToClip;
  mat4 worldToShadow;
  vec4 eye;
  vec4 toSun;
  vec4 sunLight;
  vec4 skyLight;
  vec4 groundLight;
  vec4 skyTop;
  vec4 horizon;
  vec4 clouds;
  vec4 fog;
};

#define clamp01(x) clamp(x, 0.0, 1.0)
)";

namespace {

/// Both stages of a surface know how it is lit. Without the sun's shadow, plain and patterned surfaces are lit at the
/// corners of each triangle, which costs a software rasteriser far less than lighting every pixel, and loses little
/// more than the gleam on curves. The fog is still worked out for each pixel: a floor's corners may lie far in it.
constexpr std::string_view kSurfaceLight = R"(
#if SHADOW_TAPS == 0 && (defined(PLAIN) || defined(PATTERNED))
#define LIT_AT_CORNERS
#endif

uniform vec4 emission;  // w: glow

// A colour in this light is the square root of its square times `gain`, plus `add`.
void Light(vec3 n, vec3 toEye, float sunshine, out vec3 gain, out vec3 add) {
  // The curve brings sunny walls closer to the floor's brightness, which keeps their paint cheerful.
  float slant = clamp01(dot(n, toSun.xyz));
  float sun = slant * (1.64 - 0.82 * slant) * sunshine;
  vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) + sunLight.rgb * sun;
  float head = dot(n, toEye);
  float edge = clamp01(1.0 - head);
  // Floors are always seen at a slant, and would turn milky.
  float rim = edge * edge * edge * (1.0 - n.y * n.y) * skyLight.w;
  float gleam = clamp01((2.0 * head * dot(n, toSun.xyz) - dot(toEye, toSun.xyz)) * 5.0 - 4.0);
  vec3 shine = skyLight.rgb * rim + skyTop.rgb * skyTop.rgb * (0.035 * clamp01(0.78 - sun)) +
               sunLight.rgb * (gleam * gleam * sun * 0.22);
  gain = mix(light, vec3(1.0), emission.w);
  add = shine * (1.0 - emission.w) + emission.rgb;
}
)";

}  // namespace

// `rows` holds the transform's three rows, hence the vector on the left. Dividing the normal by
// the squared scale before transforming it keeps it upright on stretched shapes: a scale of 2
// turns its x into x / 4 * 2, half as long. Texels come with alpha multiplied in, which is divided
// out before lighting. The checks fade to their mean as `blur` nears 1, where they would flicker.
// Shadows fade out towards the map's border: 0.417 from its middle they count in full, at 0.5 not
// at all, so points outside it are sunlit.
const ShaderText kSurfaceShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;

uniform vec4 mapPlacement;

out vec3 world;
out vec3 facing;
out vec4 paint;
#ifdef TEXTURED
out vec2 mapPoint;
#endif
#if SHADOW_TAPS > 0
// Where the point lies in the sun's shadow map, lifted off its surface towards the sun a little: worked out at the
// corners, as the map's projection keeps straight lines straight.
out vec3 shadowPoint;
#endif
#ifdef GLASS
out vec3 localFacing;
#endif
#ifdef LIT_AT_CORNERS
out vec3 gain;
out vec3 add;
#endif

void main() {
  world = vec4(position, 1.0) * rows;
  gl_Position = worldToClip * vec4(world, 1.0);
  vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
  facing = normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
  paint = color * tint;
#ifdef TEXTURED
  mapPoint = uv * mapPlacement.xy + mapPlacement.zw;
#endif
#if SHADOW_TAPS > 0
  shadowPoint = (worldToShadow * vec4(world + facing * (toSun.w * 1.8), 1.0)).xyz;
#endif
#ifdef GLASS
  localFacing = normal;
#endif
#ifdef LIT_AT_CORNERS
  Light(facing, normalize(eye.xyz - world), 1.0, gain, add);
#endif
}
)",
                                   R"(
in vec3 world;
in vec3 facing;
in vec4 paint;
#ifdef TEXTURED
in vec2 mapPoint;
uniform sampler2D map;
#endif
#ifdef GLASS
in vec3 localFacing;
#endif

#ifdef LIT_AT_CORNERS
in vec3 gain;
in vec3 add;
#endif

uniform vec4 mapPlacement;
uniform vec4 accent;
uniform vec4 tuning;    // pattern, tiling, and the least alpha

out vec4 pixel;

// From -1 to 1 and back once a unit.
vec2 Zigzag(vec2 x) { return abs(fract(x) * 4.0 - 2.0) - 1.0; }
vec2 Wave(vec2 x) {
  vec2 z = Zigzag(x);
  return z * (1.5 - 0.5 * z * z);
}

// The world, flattened along the axis that the surface faces most.
vec2 PatternPoint() {
  vec3 lean = abs(facing);
  vec2 point = lean.y >= 0.7 * max(lean.x, lean.z) ? world.xz : lean.x > lean.z ? world.zy : world.xy;
  return point * tuning.y + mapPlacement.zw;
}

#if SHADOW_TAPS > 0
in vec3 shadowPoint;
uniform sampler2DShadow shadowMap;

float Sunshine() {
  vec3 p = shadowPoint;
#if SHADOW_TAPS > 1
  // Each look-up already blends four texels: two, a little apart, soften the edge nearly as much as four would.
  vec3 a = vec3(0.6, 0.3, 0.0) * sunLight.w;
  float lit = 0.5 * (texture(shadowMap, p + a) + texture(shadowMap, p - a));
#else
  float lit = texture(shadowMap, p);
#endif
  vec3 off = abs(p - 0.5);
  return max(lit, clamp01(max(max(off.x, off.y), off.z) * 12.0 - 5.0));
}
#else
float Sunshine() { return 1.0; }
#endif

vec3 Lit(vec3 color, vec3 n, vec3 toEye) {
  vec3 gain, add;
  Light(n, toEye, Sunshine(), gain, add);
  return sqrt(color * color * gain + add);
}

void main() {
  vec3 toEye = eye.xyz - world;
  float range = length(toEye);
  toEye /= range;
  vec3 color = paint.rgb;
  float alpha = paint.a;

#ifdef TEXTURED
  vec4 texel = texture(map, mapPoint);
  color *= texel.rgb / max(texel.a, 0.004);
  alpha *= texel.a;
#endif

#ifdef PATTERNED
  vec2 cell = PatternPoint() * 0.5 + 0.25;
  vec2 blur = fwidth(cell) * 3.0 + 0.004;
  vec2 side = clamp(Zigzag(cell) / blur, -1.0, 1.0) * clamp01(2.0 - 2.0 * blur);
  color *= 1.0 - tuning.x * (0.5 + 0.5 * side.x * side.y);
#endif

#if defined(WATER) || defined(LAVA)
  // Slanting the pattern carries it over edges and down the sides without a seam.
  vec2 p = (world.xz + world.y * vec2(0.8, 0.6)) * tuning.y + mapPlacement.zw;
  vec2 footprint = fwidth(p);
  float blur = footprint.x + footprint.y;
#endif

#if defined(WATER)
  vec2 swell = Wave(vec2(dot(p, vec2(0.11, 0.19)), dot(p, vec2(0.17, -0.07))) + eye.w * vec2(0.05, 0.04));
  p += 0.32 * swell + 0.11 * Wave(p.yx * vec2(0.61, 0.73) + eye.w * vec2(0.19, -0.16));
  vec2 ripple = Wave(vec2(p.x * 0.35 + p.y * 0.85, p.x * 0.62 - p.y * 0.3) + eye.w * vec2(0.07, 0.03));
  float height = ripple.x * 0.55 + ripple.y * 0.3 + swell.x * swell.y * 0.25;
  float detail = clamp01(1.3 - blur * 1.6);
  float crest = clamp01((height - 0.74) / (blur * 1.5 + 0.03) + 0.5);
  float shallows = clamp01((height - 0.2) / (blur * 3.0 + 0.05) + 0.5);
  color *= 0.96 + 0.035 * (swell.x + swell.y) * clamp01(1.2 - blur * 0.3);
  color = mix(color, accent.rgb, (crest * 0.55 + shallows * 0.14) * detail);
  float slant = 1.0 - abs(toEye.y);
  slant *= slant;
  color = mix(color, horizon.rgb, slant * slant * slant * 0.25) + emission.rgb;
#elif defined(LAVA)
  p += eye.w * vec2(0.04, 0.025);
  p += 0.35 * Wave(vec2(dot(p, vec2(0.13, 0.23)), dot(p, vec2(0.21, -0.09))) + eye.w * 0.03);
  p += 0.1 * Wave(p.yx * vec2(0.83, 0.71) + eye.w * vec2(0.11, -0.09));
  vec2 flow = Wave(p * vec2(0.55, 0.63));
  float crust = mix(0.62, abs(flow.x + flow.y * 0.85), clamp01(1.3 - blur * 1.5));
  float heat = clamp01(1.0 - crust * 1.15);
  color *= 1.0 - 0.24 * clamp01((crust - 1.15) / (blur * 3.0 + 0.12));
  color = mix(color, accent.rgb, heat * heat * 0.7 + 0.3 * clamp01((0.16 - crust) / (blur * 2.0 + 0.03)));
  color += emission.rgb * heat * 0.25;
#elif defined(GLASS)
  vec3 n = normalize(facing);
  vec3 lean = abs(normalize(localFacing));
  float bevel = clamp01((1.0 - max(lean.x, max(lean.y, lean.z))) * 14.0);
  float slant = 1.0 - abs(dot(n, toEye));
  vec2 bands = Zigzag(vec2(0.21, 0.47) * (world.x + world.y + world.z + toEye.x * 2.0));
  float bright = max(bevel * 0.85, slant * slant * slant * 0.3 + clamp01((bands.x + bands.y) * 9.0 - 9.0) * 0.2);
  color = mix(Lit(color, n, toEye) * 0.5 + color * 0.5, accent.rgb, bright);
  alpha = mix(alpha < 0.999 ? alpha : 0.45, clamp01(alpha * 4.0), bright);
  alpha *= gl_FrontFacing ? 1.0 : bevel * 0.7;
#elif defined(LIT_AT_CORNERS)
  color = sqrt(color * color * gain + add);
#else
  color = Lit(color, normalize(facing), toEye);
#endif

  float clear = 1.0 - clamp01(range * fog.x + fog.y);
  alpha = max(alpha, tuning.z);
  pixel = vec4(mix(horizon.rgb, min(color, 1.0), clear * clear) * alpha, alpha);
}
)",
                                   kSurfaceLight};

// `worldToShadow` yields 0 to 1, while clip space runs from -1 to 1. A depth of 0.25 is sent out
// as -0.5, and the default depth range stores it as 0.25 again, which is the scale that the
// surface shader compares against. The w of 1 suits a parallel projection, with nothing to divide
// by. Position and rows keep the locations they have in the surface shader, because MeshPass draws
// both with the same vertex layout. The fragment stage is empty, as depth is written without it.
const ShaderText kDepthShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;

void main() {
  vec3 world = vec4(position, 1.0) * rows;
  gl_Position = vec4((worldToShadow * vec4(world, 1.0)).xyz * 2.0 - 1.0, 1.0);
}
)",
                                 "void main() {}"};

// A w of 0 drops the camera's translation, so the dome stays around the eye wherever it goes. The
// depth lands just short of the far plane: solids hide it, yet it is not clipped away. The air is
// the horizon's colour at height 0 and the top's from about 0.74 up. In the panorama, red is cloud
// cover, cut to a soft edge between about 0.45 and 0.55, green shades the cloud, and blue,
// squared, gives the stars. Clamping the lookup's height keeps filtering from blending the top row
// with the bottom one.
const ShaderText kSkyShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;

out vec3 air;
out vec2 panoramaPoint;

void main() {
  vec4 clip = worldToClip * vec4(position, 0.0);
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  float low = 1.0 - clamp01(position.y * 1.35);
  float halo = pow(clamp01(dot(position, toSun.xyz)), 12.0);
  air = mix(horizon.rgb, skyTop.rgb, 1.0 - low * low * low) + sunLight.rgb * (halo * 0.4 * clamp01(position.y * 6.0));
  panoramaPoint = vec2(uv.x + horizon.w, uv.y);
}
)",
                               R"(
in vec3 air;
in vec2 panoramaPoint;
uniform sampler2D map;
out vec4 pixel;

void main() {
  vec3 texel = texture(map, vec2(panoramaPoint.x, clamp(panoramaPoint.y, 0.002, 0.998))).rgb;
  float haze = clamp01((1.0 - panoramaPoint.y) * 5.0 + 0.25);
  float cover = clamp01((texel.r - 0.5) * 11.0 + 0.5) * clouds.a * haze;
  vec3 cloud = mix(mix(clouds.rgb * 0.93, skyTop.rgb, 0.17), clouds.rgb, texel.g);
  pixel = vec4(mix(air + texel.b * texel.b * 2.0 * skyTop.w * haze, cloud, cover), 1.0);
}
)"};

// Overlays bring their own matrix, so the same program serves the world and the screen, without
// light or fog. The paint arrives with plain alpha and is multiplied here; the texture must
// already have its alpha multiplied in, as all four channels are simply multiplied together. White
// at alpha 0.5 becomes 0.5 throughout, and over a texel of (0.5, 0, 0, 0.5) gives (0.25, 0, 0,
// 0.25).
const ShaderText kOverlayShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toClip;

out vec4 paint;
out vec2 mapPoint;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  paint = color;
  mapPoint = uv;
}
)",
                                   R"(
in vec4 paint;
in vec2 mapPoint;
uniform sampler2D map;
out vec4 pixel;

void main() {
  pixel = vec4(paint.rgb * paint.a, paint.a);
#ifdef TEXTURED
  pixel *= texture(map, mapPoint);
#endif
}
)"};

// Vertices 0, 1 and 2 make one triangle, (-1, -1), (3, -1), (-1, 3), that covers the screen
// without any vertex data. The fragment stage compares the pixel's corner means to find how the
// colour changes, turns that direction by a right angle to run along the edge, and averages one
// blend each way. Below a strength of about 0.036 `edge` is 0, so flat areas come out unchanged;
// from about 0.107 it is full. A diagonal edge reaches about 0.5, a level one up to 1.5, then
// clamped to 1 because only direct neighbours are fetched.
const ShaderText kSmoothingShader = {R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)",
                                     R"(
uniform sampler2D map;
out vec4 pixel;

// The pixel and its eight neighbours, fetched once each: a software rasteriser pays four fetches for every filtered
// one, so the blends below are worked out here instead.
vec3 n[9];

vec3 At(int x, int y) { return n[4 + x + 3 * y]; }

// Between the middle and the neighbours towards `offset`, which is at most a pixel each way.
vec3 Blend(vec2 offset) {
  bool right = offset.x > 0.0, up = offset.y > 0.0;
  vec3 side = right ? At(1, 0) : At(-1, 0), level = up ? At(0, 1) : At(0, -1);
  vec3 corner = right ? (up ? At(1, 1) : At(1, -1)) : (up ? At(-1, 1) : At(-1, -1));
  vec2 w = abs(offset);
  return mix(mix(At(0, 0), side, w.x), mix(level, corner, w.x), w.y);
}

void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(map, 0) - 1;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) n[4 + x + 3 * y] = texelFetch(map, clamp(here + ivec2(x, y), ivec2(0), last), 0).rgb;
  }
  // The four corners of the pixel, each the mean of the four pixels that meet there.
  vec3 a = 0.25 * (At(0, 0) + At(1, 0) + At(0, 1) + At(1, 1)), b = 0.25 * (At(-1, -1) + At(0, -1) + At(-1, 0) + At(0, 0));
  vec3 c = 0.25 * (At(0, -1) + At(1, -1) + At(0, 0) + At(1, 0)), d = 0.25 * (At(-1, 0) + At(0, 0) + At(-1, 1) + At(0, 1));
  // All three channels count: pink on green is an edge, though both are equally bright.
  vec3 across = a - b + c - d;
  vec3 upward = a - b - c + d;
  vec2 lean = vec2(length(upward), length(across));
  vec2 along = vec2(lean.x, dot(across, upward) > 0.0 ? -lean.y : lean.y);
  float strongest = max(lean.x, lean.y);
  float edge = clamp01(strongest * 14.0 - 0.5);
  // The shallower an edge, the longer its steps, and the further the blur must reach along it, as far as the
  // neighbours go.
  float reach = min(0.3 + 0.2 * strongest / (min(lean.x, lean.y) + 0.002), 1.5) * edge;
  along = clamp(along * (reach / (strongest + 1e-5)), -1.0, 1.0);
  pixel = vec4(mix(0.5 * (Blend(along) + Blend(-along)), 0.25 * (a + b + c + d), 0.3 * edge), 1.0);
}
)"};

}  // namespace tumble::gl
