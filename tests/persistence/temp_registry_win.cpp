/*
 * Gives a test a registry branch of its own by redirecting HKEY_CURRENT_USER for the whole
 * process. SetUp creates a key and maps the predefined one onto it; TearDown undoes the mapping
 * and deletes the tree. The helpers in between go through the handle in branch_, so they work
 * beneath the same key as code that opens HKEY_CURRENT_USER.
 */
#include "temp_registry_win.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QCoreApplication>

namespace twinlark::testing {
namespace {

constexpr wchar_t kGameKey[] = L"Kestavon\\Twinlark";

}  // namespace

void TempRegistryTest::SetUp() {
  name_ = L"Software\\Kestavon-tests\\" + std::to_wstring(QCoreApplication::applicationPid()) +
          L"-" + std::to_wstring(GetTickCount64());
  HKEY branch = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &branch, nullptr),
            ERROR_SUCCESS);
  branch_ = branch;
  ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, branch), ERROR_SUCCESS);
}

void TempRegistryTest::TearDown() {
  // The mapping goes first: name_ is relative to the real branch, and RegDeleteTreeW would
  // otherwise look for it under the mapped one.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(static_cast<HKEY>(branch_));
  RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
}

std::optional<TempRegistryTest::RawValue> TempRegistryTest::rawValue(const wchar_t* name) const {
  wchar_t buffer[1024] = {};
  DWORD size = sizeof buffer;
  DWORD type = 0;
  // RRF_NOEXPAND keeps the %NAME% parts of a REG_EXPAND_SZ text as stored; a value beyond the
  // buffer's 2048 bytes yields nullopt, like a missing one.
  if (RegGetValueW(static_cast<HKEY>(branch_), kGameKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                   buffer, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return RawValue{type, buffer};
}

void TempRegistryTest::setRawValue(const wchar_t* name, unsigned long type, const void* data,
                                   unsigned long size) const {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(static_cast<HKEY>(branch_), kGameKey, 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

bool TempRegistryTest::keyExists() const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(static_cast<HKEY>(branch_), kGameKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace twinlark::testing
