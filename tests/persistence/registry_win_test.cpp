// The registry backing as other programs see it: regedit, reg.exe, an uninstaller.
#include <gtest/gtest.h>

#include <QString>

#include "own_store.h"
#include "persistence/Registry.h"

namespace twinlark {
namespace {

using testing::OwnStoreTest;

// Besides calling the store's own functions, these tests read and set the raw value, because type,
// terminator and length do not show in what GetRegString returns.
class RegistryWinTest : public OwnStoreTest {};

TEST_F(RegistryWinTest, AWriteCreatesTheKeyWithAStringValue) {
  EXPECT_FALSE(keyExists());
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKeyPath, "Time"), QString());
  EXPECT_FALSE(keyExists()) << "reading creates nothing";
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "SName0", QStringLiteral("Тим"));
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "Time", QString());
  const auto name = rawValue(L"SName0");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->type, kString);
  // The escapes are the UTF-16 units of Тим, so a name squeezed through an 8-bit code page would
  // not match.
  EXPECT_EQ(name->text, L"\u0422\u0438\u043C");
  // A missing value also reads as QString(), so only the raw value proves that the empty text was
  // stored.
  const auto time = rawValue(L"Time");
  ASSERT_TRUE(time) << "an empty text is an empty value";
  EXPECT_EQ(time->type, kString);
  EXPECT_EQ(time->text, L"");
}

// The value's type is not looked at: its bytes are read as text.
TEST_F(RegistryWinTest, ValuesOfAnyTypeReadAsTheirText) {
  const wchar_t expand[] = L"%TEMP%";
  setRawValue(L"SName1", kExpandString, expand, sizeof expand);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKeyPath, "SName1"), "%TEMP%") << "not expanded";
  // With no closing zero the value is just 4 bytes: its end must come from the stored size.
  const wchar_t unterminated[] = {L'1', L'2'};
  setRawValue(L"SScore1", kString, unterminated, sizeof unterminated);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKeyPath, "SScore1"), "12");
  setRawValue(L"SScore2", kString, nullptr, 0);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKeyPath, "SScore2"), QString());
  // GetRegString alone cannot tell this value from a missing one.
  EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kKeyPath, "SScore2"), QString())
      << "a value of no bytes is a stored empty text";
}

}  // namespace
}  // namespace twinlark
