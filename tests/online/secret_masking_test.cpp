#include "online/secret_masking.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

struct Echo {
  std::string_view secret;
  std::string_view text;
  std::string_view expected;
};

// A Base64 password, as the device account has, and its spellings in the echoes of servers.
constexpr std::string_view kPassword = "nvGO+x4/EU9=";

constexpr Echo kEchoes[] = {
    {kPassword, R"("password":"nvGO+x4/EU9=")", R"("password":"************")"},
    {kPassword, "password=nvGO x4/EU9=&", "password=************&"},
    {kPassword, "nvGO%2Bx4%2FEU9%3D|nvGO%2bx4%2fEU9%3d", "************|************"},
    {kPassword, R"(nvGO+x4\/EU9=)", "************"},
    {kPassword, R"(nvGO\u002bx4\u002FEU9\u003D)", "************"},
    // Form-decoded, and then escaped or encoded again.
    {kPassword, R"(nvGO x4\/EU9%3D)", "************"},
    {kPassword, R"(nvGO%20x4%2fEU9=|nvGO\u0020x4/EU9\u003d)", "************|************"},
    {"a b", "a+b a%20b a%2Bb", "*** *** ***"},
    {"50%off", "50%25off", "******"},
    {"q\"\\/\b\f\n\r\tz", R"(q\"\\\/\b\f\n\r\tz)", "**********"},
    {"q\"\\/\b\f\n\r\tz", R"(q\u0022\u005C\u002f\u0008\u000c\u000A\u000d\u0009z)", "**********"},
    // Characters beyond ASCII: by their UTF-8 bytes, or by their code points in JSON, in either case.
    {"pässwörd", R"(p\u00e4ssw\u00F6rd p%C3%A4ssw%c3%b6rd p\u00e4ssw%C3%B6rd)", "********** ********** **********"},
    {"€uro", R"(\u20ac|\u20ACuro|%E2%82%ACuro)", R"(\u20ac|******|******)"},
    {"x😀", R"(x\ud83d\ude00 x\uD83D\uDE00 x%F0%9F%98%80)", "***** ***** *****"},
    // Near misses stay as they are.
    {kPassword, R"(nvGO+x4/EU9 nvGO+x4/EU9%3 nvGO+x4/EU9\u003 nvGO-x4/EU9=)",
     R"(nvGO+x4/EU9 nvGO+x4/EU9%3 nvGO+x4/EU9\u003 nvGO-x4/EU9=)"},
    {"x😀", R"(x\ud83d x\ude00\ud83d)", R"(x\ud83d x\ude00\ud83d)"},
    {"", "nothing to hide", "nothing to hide"},
};

TEST(SecretMaskingTest, EverySpellingOfTheSecretIsBlottedOut) {
  for (const auto& [secret, text, expected] : kEchoes) {
    EXPECT_EQ(WithoutSecret(text, secret), expected) << secret << " in " << text;
  }
}

}  // namespace
}  // namespace ember
