#include "host/Blend.h"

#include "host/Bitmap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define PARVISTOK_FOUR_AT_A_TIME 1
#elif defined(__ARM_NEON) && __has_include(<simde/x86/sse2.h>)
// The same four-at-a-time code, each of its x86 instructions carried out by ARM's own.
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/sse2.h>
#define PARVISTOK_FOUR_AT_A_TIME 1
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>

namespace host {

namespace {

/// x * y / 255, near enough and exact at either end: (x * y + 255) >> 8.
inline Uint32 scale(Uint32 x, Uint32 y)
{
    return (x * y + 255) >> 8;
}

inline Uint32 mixOne(Uint32 over, Uint32 under, Uint32 fade)
{
    const Uint32 alpha = scale(over >> 24, fade);
    Uint32 result = 0xff000000U;
    for (unsigned shift = 0; shift < 24; shift += 8) {
        const Uint32 top = over >> shift & 255;
        const Uint32 bottom = under >> shift & 255;
        result |= (top * alpha + bottom * (255 - alpha) + 255) >> 8 << shift;
    }
    return result;
}

#ifdef PARVISTOK_FOUR_AT_A_TIME
/// Two pixels, a channel in each 16-bit lane, as `mixOne` does them.
__m128i mixTwo(__m128i top, __m128i bottom, __m128i fades)
{
    const __m128i full = _mm_set1_epi16(255);
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(top, 0xff), 0xff);
    alpha = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(alpha, fades), full), 8);
    const __m128i mixed =
        _mm_add_epi16(_mm_mullo_epi16(top, alpha), _mm_mullo_epi16(bottom, _mm_sub_epi16(full, alpha)));
    return _mm_srli_epi16(_mm_add_epi16(mixed, full), 8);
}

/// Lays on the row's whole groups of four, and says how many pixels that was.
int mixFours(const Uint32* over, Uint32* under, int count, Uint32 fade)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i fades = _mm_set1_epi16(static_cast<short>(fade));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000U));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + x));
        // Wholly clear: nothing to do; wholly solid and not faded: a copy.
        const int alphas = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(top, opaque), zero));
        if (alphas == 0xffff)
            continue;
        if (fade == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(top, opaque), opaque)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(under + x), top);
            continue;
        }
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x));
        const __m128i low = mixTwo(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), fades);
        const __m128i high = mixTwo(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), fades);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(under + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
    return x;
}
#endif

#if defined(__SSE2__)
constexpr BlendPath fourAtATime = BlendPath::sse2;
#elif defined(PARVISTOK_FOUR_AT_A_TIME)
constexpr BlendPath fourAtATime = BlendPath::neon;
#else
constexpr BlendPath fourAtATime = BlendPath::scalar;
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PARVISTOK_WIDE_BLEND 1
/// As `mixTwo`, four pixels at once.
__attribute__((target("avx2"))) __m256i mixFour(__m256i top, __m256i bottom, __m256i fades)
{
    const __m256i full = _mm256_set1_epi16(255);
    __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(top, 0xff), 0xff);
    alpha = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(alpha, fades), full), 8);
    const __m256i mixed =
        _mm256_add_epi16(_mm256_mullo_epi16(top, alpha), _mm256_mullo_epi16(bottom, _mm256_sub_epi16(full, alpha)));
    return _mm256_srli_epi16(_mm256_add_epi16(mixed, full), 8);
}

/// Eight pixels of `top` laid on eight of `bottom`, each whole and opaque.
__attribute__((target("avx2"))) inline __m256i mixEightOn(__m256i top, __m256i bottom, __m256i fades)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = mixFour(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero), fades);
    const __m256i high = mixFour(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero), fades);
    return _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(0xff000000U)));
}

/// Eight pixels of `top` laid on as many at `under`, or only those that `laid` picks, where the rest are left
/// exactly as they are.
__attribute__((target("avx2"))) inline void mixEight(__m256i top, Uint32* under, __m256i fades, bool isFaded,
                                                     const __m256i* laid = nullptr)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000U));
    if (laid)
        top = _mm256_and_si256(top, *laid);
    const __m256i alphas = _mm256_and_si256(top, opaque);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, zero)) == -1)
        return;
    auto* to = reinterpret_cast<__m256i*>(under);
    __m256i result = top;
    if (isFaded || laid || _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, opaque)) != -1) {
        const __m256i bottom = _mm256_loadu_si256(to);
        result = mixEightOn(top, bottom, fades);
        if (laid)
            result = _mm256_blendv_epi8(bottom, result, *laid);
    }
    _mm256_storeu_si256(to, result);
}

/// Eight pixels at a time. The last few of a row go with the pixels after them, laid on as clear so that they stay as
/// they are, where the target's row has the `room`, or else with those before them; a masked store only for a row
/// shorter than eight at the target's edge. On the one processor where this was measured, an AMD EPYC, rows of seven
/// laid on with masked stores took 4.5 ns a pixel, and this way take 2.5.
__attribute__((target("avx2"))) void mixWide(const Uint32* over, Uint32* under, int count, int room, Uint32 fade)
{
    const __m256i fades = _mm256_set1_epi16(static_cast<short>(fade));
    const bool isFaded = fade != 255;
    int x = 0;
    for (; x + 8 <= count; x += 8)
        mixEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + x)), under + x, fades, isFaded);
    if (x == count)
        return;
    const __m256i places = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), places);
    if (room >= x + 8) {
        mixEight(_mm256_maskload_epi32(reinterpret_cast<const int*>(over + x), inRow), under + x, fades, isFaded,
                 &inRow);
        return;
    }
    if (count >= 8) {
        const int back = count - 8;
        const __m256i isNew = _mm256_cmpgt_epi32(places, _mm256_set1_epi32(x - back - 1));
        const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + back));
        mixEight(top, under + back, fades, isFaded, &isNew);
        return;
    }
    // A short row at the target's edge: what lies beyond it is neither read nor written.
    const __m256i top = _mm256_maskload_epi32(reinterpret_cast<const int*>(over), inRow);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000U));
    const __m256i zero = _mm256_setzero_si256();
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(top, opaque), zero)) == -1)
        return;
    const __m256i bottom = _mm256_maskload_epi32(reinterpret_cast<const int*>(under), inRow);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(under), inRow, mixEightOn(top, bottom, fades));
}

/// `count` texels from `from` on, last first, eight at a time.
__attribute__((target("avx2"))) void reverseWide(const Uint32* from, std::size_t count, Uint32* to)
{
    // Read forwards, as the texels lie in memory, which the processor fetches ahead.
    const __m256i backwards = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    std::size_t done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + done));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + (count - done - 8)),
                            _mm256_permutevar8x32_epi32(texels, backwards));
    }
    std::reverse_copy(from + done, from + count, to);
}

bool hasWideBlend()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#else
bool hasWideBlend()
{
    return false;
}
#endif

/// Asked at every blend, so known from the start.
const bool runsWideBlend = hasWideBlend();

bool runs(BlendPath path)
{
    return path == BlendPath::scalar || path == fourAtATime || (path == BlendPath::avx2 && runsWideBlend);
}

/// `count` texels from `from` on, last first.
void reverse(const Uint32* from, std::size_t count, Uint32* to, [[maybe_unused]] BlendPath path)
{
#ifdef PARVISTOK_WIDE_BLEND
    if (path == BlendPath::avx2)
        return reverseWide(from, count, to);
#endif
    std::reverse_copy(from, from + count, to);
}

/// `room` is how far the target's row goes on from `under`, `count` or more.
void mixRow(const Uint32* over, Uint32* under, int count, [[maybe_unused]] int room, Uint32 fade, BlendPath path,
            bool mirrored)
{
    // A mirrored row is first turned about into a row of its own, which stays in the processor's nearest cache, and
    // laid on from there.
    thread_local std::vector<Uint32> turnedOver;
    if (mirrored) {
        turnedOver.resize(std::max(turnedOver.size(), static_cast<std::size_t>(count)));
        reverse(over, static_cast<std::size_t>(count), turnedOver.data(), path);
        over = turnedOver.data();
    }
#ifdef PARVISTOK_WIDE_BLEND
    if (path == BlendPath::avx2)
        return mixWide(over, under, count, room, fade);
#endif
    int x = 0;
#ifdef PARVISTOK_FOUR_AT_A_TIME
    if (path == fourAtATime)
        x = mixFours(over, under, count, fade);
#endif
    for (; x < count; ++x)
        if (over[x] >> 24 != 0)
            under[x] = mixOne(over[x], under[x], fade);
}

} // namespace

std::span<const BlendPath> blendPaths()
{
    // Asked for before the program starts, too, as tests are listed.
    static const std::vector<BlendPath> paths = [] {
        std::vector<BlendPath> runnable{BlendPath::scalar};
        if (fourAtATime != BlendPath::scalar)
            runnable.push_back(fourAtATime);
        if (hasWideBlend())
            runnable.push_back(BlendPath::avx2);
        return runnable;
    }();
    return paths;
}

std::string_view nameOf(BlendPath path)
{
    switch (path) {
    case BlendPath::sse2:
        return "sse2";
    case BlendPath::avx2:
        return "avx2";
    case BlendPath::neon:
        return "neon";
    case BlendPath::scalar:
        break;
    }
    return "scalar";
}

BlendPath blendPathNamed(std::string_view name)
{
    const auto paths = blendPaths();
    const auto named = std::ranges::find(paths, name, nameOf);
    return named == paths.end() ? paths.back() : *named;
}

BlendPath chosenBlendPath()
{
    static const BlendPath chosen = [] {
        const char* asked = std::getenv("PARVISTOK_BLEND");
        const BlendPath path = blendPathNamed(asked ? asked : "");
        if (asked && nameOf(path) != asked)
            std::fprintf(stderr, "PARVISTOK_BLEND=%s is not a blend that this processor runs; blending by %s\n", asked,
                         std::string(nameOf(path)).c_str());
        return path;
    }();
    return chosen;
}

Surface turn(const SDL_Surface& picture, int width, int height, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // Odd or even as the picture is, so that its middle falls on the same place within a pixel.
    const auto across = [&](int length, int other, double along, double side) {
        const int least = static_cast<int>(std::ceil(std::abs(along) * length + std::abs(side) * other)) + 2;
        return least + (least - length) % 2;
    };
    Surface result = Bitmap::make(across(width, height, cos, sin), across(height, width, cos, sin));
    const double acrossScale = picture.w / static_cast<double>(width);
    const double downScale = picture.h / static_cast<double>(height);
    const auto texel = [&picture](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.w || y >= picture.h)
            return Uint32{0};
        return Bitmap::row(picture, y)[static_cast<std::size_t>(x)];
    };
    const auto channel = [](Uint32 pixel, unsigned shift) { return static_cast<double>(pixel >> shift & 255U); };
    const auto toByte = [](double value) { return static_cast<Uint32>(std::lround(std::min(value, 255.0))); };
    for (int y = 0; y < result->h; ++y) {
        const auto out = Bitmap::row(*result, y);
        // Back to the picture: turned the other way, about the middle, one step along it for each pixel across.
        const double dy = y + 0.5 - result->h / 2.0;
        const double startX = 0.5 - result->w / 2.0;
        double u = (cos * startX + sin * dy) * acrossScale + picture.w / 2.0 - 0.5;
        double v = (cos * dy - sin * startX) * downScale + picture.h / 2.0 - 0.5;
        const double uStep = cos * acrossScale;
        const double vStep = -sin * downScale;
        for (std::size_t x = 0; x < out.size(); ++x, u += uStep, v += vStep) {
            if (u <= -1 || v <= -1 || u >= picture.w || v >= picture.h)
                continue;
            const int left = static_cast<int>(std::floor(u));
            const int top = static_cast<int>(std::floor(v));
            const double right = u - left;
            const double down = v - top;
            const std::array corners{texel(left, top), texel(left + 1, top), texel(left, top + 1),
                                     texel(left + 1, top + 1)};
            const std::array weights{(1 - right) * (1 - down), right * (1 - down), (1 - right) * down, right * down};
            // Colours are weighted by their alpha, so that clear texels lend none of theirs.
            double alpha = 0;
            double red = 0;
            double green = 0;
            double blue = 0;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const double weight = weights[i] * static_cast<double>(corners[i] >> 24U);
                alpha += weight;
                red += weight * channel(corners[i], 16);
                green += weight * channel(corners[i], 8);
                blue += weight * channel(corners[i], 0);
            }
            if (alpha < 0.5)
                continue;
            const double perAlpha = 1 / alpha;
            out[x] = toByte(alpha) << 24U | toByte(red * perAlpha) << 16U | toByte(green * perAlpha) << 8U |
                     toByte(blue * perAlpha);
        }
    }
    return result;
}

std::vector<RowReach> rowReaches(const SDL_Surface& picture)
{
    std::vector<RowReach> reaches;
    reaches.reserve(static_cast<std::size_t>(picture.h));
    const auto isShown = [](Uint32 pixel) { return pixel >> 24U != 0; };
    for (int y = 0; y < picture.h; ++y) {
        const std::span<const Uint32> pixels = Bitmap::row(picture, y);
        const auto first = std::ranges::find_if(pixels, isShown);
        if (first == pixels.end()) {
            reaches.push_back({0, 0});
            continue;
        }
        const auto last = std::ranges::find_if(pixels.rbegin(), pixels.rend(), isShown);
        reaches.push_back({static_cast<int>(first - pixels.begin()), static_cast<int>(pixels.rend() - last)});
    }
    return reaches;
}

namespace {

/// Worked out here rather than by SDL, so that laying rows on needs no more of SDL than its types.
SDL_Rect overlap(const SDL_Rect& one, const SDL_Rect& other)
{
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    return {left, top, std::max(0, std::min(one.x + one.w, other.x + other.w) - left),
            std::max(0, std::min(one.y + one.h, other.y + other.h) - top)};
}

/// Lays on a picture `size` large whose texel `x` of row `y` lies at `texelAt(y, x)`, wherever its `reaches`, if
/// any, say it shows; turned over left to right where `mirrored`.
void layRows(SDL_Point size, std::span<const RowReach> reaches, const auto& texelAt, SDL_Surface& target, SDL_Point at,
             const SDL_Rect& clip, Uint8 alpha, bool blends, BlendPath path, bool mirrored)
{
    if (!runs(path))
        throw std::invalid_argument("this processor cannot blend by " + std::string(nameOf(path)));
    // Kept to the target as well as to the clip, which may reach past it.
    const SDL_Rect within = overlap(overlap({at.x, at.y, size.x, size.y}, clip), {0, 0, target.w, target.h});
    if (within.w == 0 || within.h == 0)
        return;
    const bool isReachKnown = blends && std::ssize(reaches) == size.y;
    for (int y = within.y; y < within.y + within.h; ++y) {
        int left = within.x;
        int right = within.x + within.w;
        if (isReachKnown) {
            const RowReach& reach = reaches[static_cast<std::size_t>(y - at.y)];
            left = std::max(left, at.x + (mirrored ? size.x - reach.to : reach.from));
            right = std::min(right, at.x + (mirrored ? size.x - reach.from : reach.to));
            if (left >= right)
                continue;
        }
        const auto count = static_cast<std::size_t>(right - left);
        const Uint32* over = texelAt(y - at.y, mirrored ? size.x - (right - at.x) : left - at.x);
        auto* under = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch) +
                      left;
        if (blends)
            mixRow(over, under, right - left, target.w - left, alpha, path, mirrored);
        else if (mirrored)
            reverse(over, count, under, path);
        else
            std::memcpy(under, over, count * 4);
    }
}

} // namespace

void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends, std::span<const RowReach> reaches, BlendPath path, bool mirrored)
{
    const auto texelAt = [&picture](int y, int x) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                               static_cast<std::ptrdiff_t>(y) * picture.pitch) +
               x;
    };
    layRows({picture.w, picture.h}, reaches, texelAt, target, at, clip, alpha, blends, path, mirrored);
}

void blend(const ShownPart& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           BlendPath path, bool mirrored)
{
    const auto texelAt = [&picture](int y, int x) {
        const auto row = static_cast<std::size_t>(y);
        return picture.texels.data() + picture.starts[row] + static_cast<std::size_t>(x - picture.reaches[row].from);
    };
    layRows({picture.width, picture.height}, picture.reaches, texelAt, target, at, clip, alpha, true, path, mirrored);
}

ShownPart ShownPart::of(const SDL_Surface& picture, std::vector<RowReach> reaches)
{
    ShownPart part{picture.w, picture.h, std::move(reaches), {}, {}};
    part.starts.reserve(part.reaches.size());
    std::size_t count = 0;
    for (const RowReach& reach : part.reaches) {
        part.starts.push_back(count);
        count += static_cast<std::size_t>(reach.to - reach.from);
    }
    part.texels.reserve(count);
    for (int y = 0; y < picture.h; ++y) {
        const RowReach& reach = part.reaches[static_cast<std::size_t>(y)];
        const std::span<const Uint32> row = Bitmap::row(picture, y);
        part.texels.insert(part.texels.end(), row.begin() + reach.from, row.begin() + reach.to);
    }
    return part;
}

Surface ShownPart::whole() const
{
    Surface picture = Bitmap::make(width, height);
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        const std::span<Uint32> out = Bitmap::row(*picture, y);
        std::ranges::fill(out, 0U);
        const auto shown =
            std::span(texels).subspan(starts[row], static_cast<std::size_t>(reaches[row].to - reaches[row].from));
        std::ranges::copy(shown, out.begin() + reaches[row].from);
    }
    return picture;
}

std::size_t ShownPart::bytesOf(std::span<const RowReach> reaches)
{
    std::size_t texels = 0;
    for (const RowReach& reach : reaches)
        texels += static_cast<std::size_t>(reach.to - reach.from);
    return texels * sizeof(Uint32) + reaches.size() * (sizeof(RowReach) + sizeof(std::size_t));
}

} // namespace host
