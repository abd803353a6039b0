// The header that tools/bake writes before a sound's 16-bit samples, and that the mixer expects to find
// there byte for byte: the canonical 44 bytes of a RIFF WAVE file of PCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaryn {

inline constexpr std::size_t wav_header_size = 44;

std::string wav_header(int channels, int sample_rate, std::uint32_t data_bytes);

}  // namespace tessaryn
