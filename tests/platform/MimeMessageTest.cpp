#include <gtest/gtest.h>

#include "platform/MimeMessage.h"
#include "platform/ScopedPlatformEnvironment.h"

namespace varnel {
namespace {

TEST(Mime, Base64) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"M", "TQ=="},         {"Ma", "TWE="},
      {"Man", "TWFu"},  {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(EncodeBase64(bytes), encoded);
  EXPECT_EQ(EncodeBase64(std::string("\0\0\0", 3)), "AAAA");
}

TEST(Mime, QuotedPrintable) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text", "plain text"},
      {"Größe = 5", "Gr=C3=B6=C3=9Fe =3D 5"},
      {"trailing blank \r\nnext", "trailing blank=20\r\nnext"},
      {"tab at end\t", "tab at end=09"},
      {"unix\nline\rmac", "unix\r\nline\r\nmac"},
      {std::string(80, 'a'), std::string(75, 'a') + "=\r\n" + std::string(5, 'a')},
      // An encoded byte is never split by a soft break.
      {std::string(74, 'a') + "=", std::string(74, 'a') + "=\r\n=3D"},
  };
  for (const auto& [text, encoded] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(EncodeQuotedPrintable(text), encoded);
  }
}

TEST(Mime, HeaderTextNeverBreaksOutOfItsHeader) {
  EXPECT_EQ(EncodeHeaderText("VarnelDesk Error Report"), "VarnelDesk Error Report");
  EXPECT_EQ(EncodeHeaderText("Hi\r\nBcc: victim@example.com"), "Hi  Bcc: victim@example.com");
  EXPECT_EQ(EncodeHeaderText("Größe"), "=?UTF-8?B?R3LDtsOfZQ==?=");
  // Long texts become several encoded words, none splitting a character.
  const std::string longText = std::string(30, 'a') + std::string(20, 'x') + "é";
  EXPECT_EQ(EncodeHeaderText(longText), "=?UTF-8?B?" + EncodeBase64(longText.substr(0, 45)) +
                                            "?=\r\n =?UTF-8?B?" + EncodeBase64(longText.substr(45)) +
                                            "?=");
  const std::string awkward = std::string(44, 'a') + "é";  // "é" straddles byte 45
  const std::string words = EncodeHeaderText(awkward);
  EXPECT_EQ(words, "=?UTF-8?B?" + EncodeBase64(std::string(44, 'a')) + "?=\r\n =?UTF-8?B?" +
                       EncodeBase64("é") + "?=");
}

TEST(Mime, MessageHasItsPartsAndAttachments) {
  test::ScopedPlatformEnvironment env;
  const std::string path = env.Root() + "report.log";
  test::WriteFileText(path, std::string(100, 'z'));
  int skipped = -1;
  const std::string mime = ComposeMimeMessage(
      {"support@x.example", "Error Report", "Line one\nLine two",
       {{"report.log", path}, {"Größe.log", path}, {"missing.log", env.Root() + "nope"}}},
      &skipped);
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(mime.rfind("MIME-Version: 1.0\r\nX-Unsent: 1\r\nTo: support@x.example\r\n"
                       "Subject: Error Report\r\n",
                       0),
            0u);
  const std::string boundary = "--=_VarnelDesk_part_boundary";
  EXPECT_NE(mime.find(boundary + "\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                 "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                 "Line one\r\nLine two\r\n"),
            std::string::npos);
  EXPECT_NE(mime.find("Content-Disposition: attachment; filename=\"report.log\"\r\n"),
            std::string::npos);
  EXPECT_NE(mime.find("filename*=UTF-8''Gr%C3%B6%C3%9Fe.log\r\n"), std::string::npos);
  // Base64 lines of 76 characters.
  const std::string body = EncodeBase64(std::string(100, 'z'));
  EXPECT_NE(mime.find("\r\n\r\n" + body.substr(0, 76) + "\r\n" + body.substr(76) + "\r\n"),
            std::string::npos);
  EXPECT_EQ(mime.find("missing.log"), std::string::npos);
  EXPECT_EQ(mime.substr(mime.size() - boundary.size() - 4), boundary + "--\r\n");
}

}  // namespace
}  // namespace varnel
