#include "host/Blend.h"

#include <emmintrin.h>

#include <cstring>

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

void mixRow(const Uint32* over, Uint32* under, int count, Uint32 fade)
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
    for (; x < count; ++x)
        if (over[x] >> 24 != 0)
            under[x] = mixOne(over[x], under[x], fade);
}

} // namespace

void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends)
{
    const SDL_Rect placed{at.x, at.y, picture.w, picture.h};
    SDL_Rect within{};
    if (SDL_IntersectRect(&placed, &clip, &within) == SDL_FALSE)
        return;
    for (int y = within.y; y < within.y + within.h; ++y) {
        const auto* over = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                           static_cast<std::ptrdiff_t>(y - at.y) * picture.pitch) +
                           (within.x - at.x);
        auto* under = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch) +
                      within.x;
        if (blends)
            mixRow(over, under, within.w, alpha);
        else
            std::memcpy(under, over, static_cast<std::size_t>(within.w) * 4);
    }
}

} // namespace host
