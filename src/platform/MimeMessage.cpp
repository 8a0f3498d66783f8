#include "platform/MimeMessage.h"

#include <algorithm>
#include <cstdint>

#include "core/FileRead.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";
// Neither quoted-printable ("=" is always "=3D") nor base64 text can hold "=_",
// so the boundary never occurs inside a part.
constexpr const char* kBoundary = "=_VarnelDesk_part_boundary";
constexpr const char* kHex = "0123456789ABCDEF";
// An attachment is an error log or a project file: a larger file, or no
// regular file, is left out as a missing one is.
constexpr std::uintmax_t kLargestAttachment = std::uintmax_t{256} << 20;

std::string HexByte(unsigned char c) { return {'=', kHex[c >> 4], kHex[c & 15]}; }

bool IsPlainHeaderText(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126) return false;
  }
  return true;
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// A parameter such as filename="report.log", or filename*=UTF-8''... for a
// name that is not plain ASCII.
std::string HeaderParameter(const char* name, std::string_view value) {
  bool plain = IsPlainHeaderText(value);
  for (const char c : value) {
    if (c == '"' || c == '\\') plain = false;
  }
  if (plain) return std::string(name) + "=\"" + std::string(value) + "\"";
  std::string out = std::string(name) + "*=UTF-8''";
  for (const char c : value) {
    const auto u = static_cast<unsigned char>(c);
    const bool attrChar = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                          (u >= '0' && u <= '9') || std::string_view("!#$&+-.^_`|~").find(c) !=
                                                        std::string_view::npos;
    if (attrChar) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string WrapLines(std::string_view text, size_t width) {
  std::string out;
  for (size_t i = 0; i < text.size(); i += width) {
    out.append(text.substr(i, width));
    out += kCrLf;
  }
  return out;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string EncodeQuotedPrintable(std::string_view text) {
  std::string out;
  size_t lineLength = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += kCrLf;
      lineLength = 0;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    const bool lineEndsHere = i + 1 == text.size() || text[i + 1] == '\r' || text[i + 1] == '\n';
    std::string token;
    if ((u >= 33 && u <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEndsHere)) {
      token = std::string(1, c);
    } else {
      token = HexByte(u);
    }
    // A soft break keeps every line within 76 characters, its "=" included.
    if (lineLength + token.size() > 75) {
      out += "=";
      out += kCrLf;
      lineLength = 0;
    }
    out += token;
    lineLength += token.size();
  }
  return out;
}

std::string EncodeHeaderText(std::string_view text) {
  const std::string flat = WithoutLineBreaks(text);
  if (IsPlainHeaderText(flat)) return flat;
  // Encoded words of at most 45 bytes each (60 base64 characters), never
  // splitting a UTF-8 sequence.
  std::string out;
  size_t start = 0;
  while (start < flat.size()) {
    size_t end = std::min(flat.size(), start + 45);
    while (end < flat.size() && end > start + 1 &&
           (static_cast<unsigned char>(flat[end]) & 0xC0) == 0x80)
      --end;
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + EncodeBase64(std::string_view(flat).substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

std::string ComposeMimeMessage(const MailMessage& message, int* skipped) {
  int missing = 0;
  std::string out;
  out += std::string("MIME-Version: 1.0") + kCrLf;
  out += std::string("X-Unsent: 1") + kCrLf;
  out += "To: " + EncodeHeaderText(message.recipient) + kCrLf;
  out += "Subject: " + EncodeHeaderText(message.subject) + kCrLf;
  out += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"" + kCrLf;
  out += kCrLf;
  out += std::string("This is a message in MIME format.") + kCrLf;

  out += std::string(kCrLf) + "--" + kBoundary + kCrLf;
  out += std::string("Content-Type: text/plain; charset=utf-8") + kCrLf;
  out += std::string("Content-Transfer-Encoding: quoted-printable") + kCrLf + kCrLf;
  out += EncodeQuotedPrintable(message.body) + kCrLf;

  for (const EmailAttachment& attachment : message.attachments) {
    std::string bytes;
    if (!ReadWholeFile(attachment.path, bytes, kLargestAttachment)) {
      ++missing;
      continue;
    }
    out += std::string("--") + kBoundary + kCrLf;
    out += "Content-Type: application/octet-stream; " + HeaderParameter("name", attachment.name) +
           kCrLf;
    out += "Content-Disposition: attachment; " + HeaderParameter("filename", attachment.name) +
           kCrLf;
    out += std::string("Content-Transfer-Encoding: base64") + kCrLf + kCrLf;
    out += WrapLines(EncodeBase64(bytes), 76);
  }
  out += std::string("--") + kBoundary + "--" + kCrLf;
  if (skipped) *skipped = missing;
  return out;
}

}  // namespace varnel
