#pragma once
// Library code (the toolkit's painter among it) can return with the upper
// halves of the AVX registers still in use. Until they are cleared, every
// SSE instruction that follows pays for merging them: on some processors
// the floating-point arithmetic of the program's own code then runs at
// about half its speed. clearUpper() before a long stretch of such
// arithmetic clears them, as a compiler does on leaving AVX code (the
// section calculation runs some 1.1 times as fast for it); on a processor
// without AVX it does nothing.

namespace platform::vectorstate {

inline bool hasAvx()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
#else
    return false;
#endif
}

inline void clearUpper()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (hasAvx())
        asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8",
                     "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

} // namespace platform::vectorstate
