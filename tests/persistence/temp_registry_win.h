#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <ostream>
#include <string>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace twinlark::testing {

// Maps the current user's branch, for this process, onto a fresh key under the real branch's
// Software\Kestavon-tests for one test, and back afterwards: the player's own key
// HKEY_CURRENT_USER\Kestavon\Twinlark is never read nor written. Free of <windows.h>, whose
// HKEY_CURRENT_USER would hide the game's.
class TempRegistryTest : public ::testing::Test {
 protected:
  static constexpr unsigned long kString = 1;        // REG_SZ
  static constexpr unsigned long kExpandString = 2;  // REG_EXPAND_SZ

  void SetUp() override;
  void TearDown() override;

  struct RawValue {
    unsigned long type;
    std::wstring text;
  };
  // The value under the test's Kestavon\Twinlark as it lies there; nothing when it is missing.
  std::optional<RawValue> rawValue(const wchar_t* name) const;
  // Writes a value as another program would, of any type.
  void setRawValue(const wchar_t* name, unsigned long type, const void* data,
                   unsigned long size) const;
  bool keyExists() const;

 private:
  std::wstring name_;
  void* branch_ = nullptr;
};

}  // namespace twinlark::testing
