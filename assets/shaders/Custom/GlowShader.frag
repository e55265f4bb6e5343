// A soft, pulsing outline in a sprite's transparent margin. The sprite itself keeps its colours.

uniform vec4 _GlowColor;
uniform float _GlowIntensity;
uniform float _PulseSpeed;     // 1 beats every two seconds; 0 holds the glow steady
uniform float _PulseAmplitude; // how far the outline narrows and dims between beats
uniform float _AlphaThreshold; // pixels fainter than this never hide the glow
uniform float _FadeProgress;

const float kPi = 3.14159265;
// Drop shadows are fainter than this, and the glow shines over them.
const float kShadowAlpha = 0.35;

void main() {
    vec4 texel = texture(picture, uv);
    float nearness = texture(silhouette, uv).r;

    float ebb = clamp(_PulseAmplitude, 0.0, 1.0) * (0.5 - 0.5 * cos(time * _PulseSpeed * kPi));
    float narrowing = 0.4 * ebb;
    float falloff = clamp((nearness - narrowing) / (1.0 - narrowing), 0.0, 1.0);
    // The root keeps a faint glow visible, and a strong one from becoming a hard band.
    float strength = 1.1 * sqrt(max(_GlowIntensity, 0.0)) * (1.0 - 0.7 * ebb);
    float halo = min(smoothstep(0.0, 1.0, falloff) * strength, 1.0);

    float threshold = clamp(_AlphaThreshold, kShadowAlpha, 0.99);
    float body = clamp((texel.a - threshold) / (1.0 - threshold), 0.0, 1.0);
    float glow = halo * (1.0 - body) * clamp(_FadeProgress, 0.0, 1.0) * _GlowColor.a;

    fragment = mix(texel * tint, vec4(_GlowColor.rgb, 1.0) * tint.a, glow);
}
