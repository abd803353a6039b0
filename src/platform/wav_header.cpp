/*
 * Builds a PCM WAVE header field by field in a string, with numbers written lowest byte first
 * whatever the machine's own order.
 */
#include "platform/wav_header.h"

namespace tessaryn {
namespace {

constexpr int sample_bytes = 2;
constexpr int format_size = 16;
constexpr int pcm = 1;

// Bits above `size` bytes are dropped; 44100 in two bytes becomes 0x44, 0xAC.
void append_little_endian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string wav_header(int channels, int sample_rate, std::uint32_t data_bytes) {
  const int frame_bytes = channels * sample_bytes;
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own tag and size field, 8 bytes: 1000 data bytes give 1036.
  append_little_endian(bytes, wav_header_size - 8 + data_bytes, 4);
  bytes += "WAVEfmt ";
  append_little_endian(bytes, format_size, 4);
  append_little_endian(bytes, pcm, 2);
  append_little_endian(bytes, channels, 2);
  append_little_endian(bytes, sample_rate, 4);
  append_little_endian(bytes, sample_rate * frame_bytes, 4);
  append_little_endian(bytes, frame_bytes, 2);
  append_little_endian(bytes, 8 * sample_bytes, 2);
  bytes += "data";
  append_little_endian(bytes, data_bytes, 4);
  return bytes;
}

}  // namespace tessaryn
