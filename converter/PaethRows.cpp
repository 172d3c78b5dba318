// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "PaethRows.h"

#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace conv32 {

namespace {

unsigned char predictor(int left, int up, int upLeft)
{
    const int towardsLeft = std::abs(up - upLeft);
    const int towardsUp = std::abs(left - upLeft);
    const int towardsUpLeft = std::abs(left + up - 2 * upLeft);
    if (towardsLeft <= towardsUp && towardsLeft <= towardsUpLeft) {
        return static_cast<unsigned char>(left);
    }
    return static_cast<unsigned char>(towardsUp <= towardsUpLeft ? up : upLeft);
}

#if defined(__SSE2__)
__m128i absolute(__m128i value)
{
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

// Eight predictors at once, on 16-bit lanes.
__m128i predictors(__m128i left, __m128i up, __m128i upLeft)
{
    const __m128i p = _mm_sub_epi16(up, upLeft);
    const __m128i q = _mm_sub_epi16(left, upLeft);
    const __m128i towardsLeft = absolute(p);
    const __m128i towardsUp = absolute(q);
    const __m128i towardsUpLeft = absolute(_mm_add_epi16(p, q));
    const __m128i notLeft =
        _mm_or_si128(_mm_cmpgt_epi16(towardsLeft, towardsUp), _mm_cmpgt_epi16(towardsLeft, towardsUpLeft));
    const __m128i notUp = _mm_cmpgt_epi16(towardsUp, towardsUpLeft);
    const __m128i upOrUpLeft = _mm_or_si128(_mm_andnot_si128(notUp, up), _mm_and_si128(notUp, upLeft));
    return _mm_or_si128(_mm_andnot_si128(notLeft, left), _mm_and_si128(notLeft, upOrUpLeft));
}

__m128i loadBytes(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Sixteen bytes from index i on, i >= bpp.
void filterSixteen(const unsigned char* row, const unsigned char* above, std::size_t i, std::size_t bpp,
                   unsigned char* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = loadBytes(row + i - bpp);
    const __m128i up = loadBytes(above + i);
    const __m128i upLeft = loadBytes(above + i - bpp);
    const __m128i low = predictors(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(up, zero),
                                   _mm_unpacklo_epi8(upLeft, zero));
    const __m128i high = predictors(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(up, zero),
                                    _mm_unpackhi_epi8(upLeft, zero));
    const __m128i predicted = _mm_packus_epi16(low, high);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(loadBytes(row + i), predicted));
}
#endif

} // namespace

void paethFilterRow(const unsigned char* row, const unsigned char* above, std::size_t bytes, std::size_t bpp,
                    unsigned char* out)
{
    std::size_t i = 0;
    for (; i < bpp && i < bytes; ++i) {
        out[i] = static_cast<unsigned char>(row[i] - predictor(0, above[i], 0));
    }
#if defined(__SSE2__)
    for (; i + 16 <= bytes; i += 16) {
        filterSixteen(row, above, i, bpp, out);
    }
#endif
    for (; i < bytes; ++i) {
        out[i] = static_cast<unsigned char>(row[i] - predictor(row[i - bpp], above[i], above[i - bpp]));
    }
}

} // namespace conv32
