#include "platform/dao/held_file_reader.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/dao/dao_exception.h"
#include "platform/dao/sqlite_error.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The file system through which a reader opens a held file: the names it hands out stand for the
// handles of the holding connections; every other name (the file VACUUM INTO makes, a temporary
// file of the engine) goes to the system's own file system, as the engine's default has it.
constexpr const char* kFileSystemName = "galv-held-file";
// The names of held handles: absolute, so that no name of a real file is taken for one.
constexpr std::string_view kHeldNamePrefix = "/:galv-held-file:/";

std::mutex gHeldMutex;
// The holding connections' handles of their main files, by the name a reader opens them by.
std::map<std::string, sqlite3_file*, std::less<>> gHeldFiles;

sqlite3_vfs* SystemFiles() {
  static sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  return files;
}

bool IsHeldName(const char* name) {
  return name != nullptr && std::string_view(name).starts_with(kHeldNamePrefix);
}

// A reader's handle of a held file: every read goes to the holder's handle; nothing is written,
// nothing locked (the file is the holder's, which locks it), and the engine takes the file for
// one that does not change while it is read.
struct HeldHandle {
  sqlite3_file base;
  sqlite3_file* held;
};

sqlite3_file* HeldOf(sqlite3_file* file) { return reinterpret_cast<HeldHandle*>(file)->held; }

int HeldClose(sqlite3_file*) { return SQLITE_OK; }
int HeldRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* held = HeldOf(file);
  return held->pMethods->xRead(held, buffer, amount, offset);
}
int HeldWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int HeldTruncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int HeldSync(sqlite3_file*, int) { return SQLITE_OK; }
int HeldFileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* held = HeldOf(file);
  return held->pMethods->xFileSize(held, size);
}
int HeldLock(sqlite3_file*, int) { return SQLITE_OK; }
int HeldUnlock(sqlite3_file*, int) { return SQLITE_OK; }
int HeldCheckReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
int HeldFileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int HeldSectorSize(sqlite3_file* file) {
  sqlite3_file* held = HeldOf(file);
  return held->pMethods->xSectorSize(held);
}
int HeldDeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

// Version 1: no shared memory (the file is read whole, never as a write-ahead log's).
const sqlite3_io_methods kHeldMethods = {
    1,
    HeldClose,
    HeldRead,
    HeldWrite,
    HeldTruncate,
    HeldSync,
    HeldFileSize,
    HeldLock,
    HeldUnlock,
    HeldCheckReservedLock,
    HeldFileControl,
    HeldSectorSize,
    HeldDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  if (!IsHeldName(name)) return SystemFiles()->xOpen(SystemFiles(), name, file, flags, outFlags);
  file->pMethods = nullptr;
  // Only the main database is read: a journal of it the holder keeps to itself.
  if ((flags & SQLITE_OPEN_MAIN_DB) == 0) return SQLITE_CANTOPEN;
  std::lock_guard<std::mutex> lock(gHeldMutex);
  const auto found = gHeldFiles.find(std::string_view(name));
  if (found == gHeldFiles.end()) return SQLITE_CANTOPEN;
  auto* handle = reinterpret_cast<HeldHandle*>(file);
  handle->held = found->second;
  handle->base.pMethods = &kHeldMethods;
  if (outFlags != nullptr) *outFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (IsHeldName(name)) return SQLITE_OK;
  return SystemFiles()->xDelete(SystemFiles(), name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  if (!IsHeldName(name)) return SystemFiles()->xAccess(SystemFiles(), name, flags, result);
  // The held file is there; no journal or log beside it is.
  std::lock_guard<std::mutex> lock(gHeldMutex);
  *result = gHeldFiles.count(std::string_view(name)) != 0 ? 1 : 0;
  return SQLITE_OK;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  if (!IsHeldName(name)) return SystemFiles()->xFullPathname(SystemFiles(), name, size, out);
  if (static_cast<int>(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
  std::strcpy(out, name);
  return SQLITE_OK;
}

void* DlOpen(sqlite3_vfs*, const char* name) { return SystemFiles()->xDlOpen(SystemFiles(), name); }
void DlError(sqlite3_vfs*, int size, char* out) {
  SystemFiles()->xDlError(SystemFiles(), size, out);
}
using Symbol = void (*)();
Symbol DlSym(sqlite3_vfs*, void* library, const char* name) {
  return SystemFiles()->xDlSym(SystemFiles(), library, name);
}
void DlClose(sqlite3_vfs*, void* library) { SystemFiles()->xDlClose(SystemFiles(), library); }
int Randomness(sqlite3_vfs*, int size, char* out) {
  return SystemFiles()->xRandomness(SystemFiles(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
  return SystemFiles()->xSleep(SystemFiles(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
  return SystemFiles()->xCurrentTime(SystemFiles(), now);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return SystemFiles()->xGetLastError(SystemFiles(), size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
  return SystemFiles()->xCurrentTimeInt64(SystemFiles(), now);
}

// Registers the file system once (never as the default).
void RegisterHeldFileSystem() {
  static std::once_flag once;
  std::call_once(once, [] {
    static sqlite3_vfs files{};
    files.iVersion = 2;
    files.szOsFile = std::max<int>(SystemFiles()->szOsFile, sizeof(HeldHandle));
    files.mxPathname = SystemFiles()->mxPathname;
    files.zName = kFileSystemName;
    files.xOpen = Open;
    files.xDelete = Delete;
    files.xAccess = Access;
    files.xFullPathname = FullPathname;
    files.xDlOpen = DlOpen;
    files.xDlError = DlError;
    files.xDlSym = DlSym;
    files.xDlClose = DlClose;
    files.xRandomness = Randomness;
    files.xSleep = Sleep;
    files.xCurrentTime = CurrentTime;
    files.xGetLastError = GetLastError;
    files.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&files, 0);
  });
}

}  // namespace

HeldFileReader::HeldFileReader(sqlite3* holder, const std::string& shownAs) {
  sqlite3_file* held = nullptr;
  if (holder == nullptr ||
      sqlite3_file_control(holder, "main", SQLITE_FCNTL_FILE_POINTER, &held) != SQLITE_OK ||
      held == nullptr || held->pMethods == nullptr)
    ThrowDaoError(dao_error::kCannotOpenFile, shownAs);
  RegisterHeldFileSystem();
  static std::atomic<std::int64_t> readers{0};
  name_ = std::string(kHeldNamePrefix) + FormatInt(++readers);
  {
    std::lock_guard<std::mutex> lock(gHeldMutex);
    gHeldFiles.emplace(name_, held);
  }
  const int rc = sqlite3_open_v2(name_.c_str(), &reader_, SQLITE_OPEN_READONLY, kFileSystemName);
  if (rc != SQLITE_OK) {
    CDaoException error = MakeOpenException(reader_, rc, shownAs);
    Close();
    throw error;
  }
  sqlite3_extended_result_codes(reader_, 1);
  // The file's own schema is never run by what reads it.
  sqlite3_db_config(reader_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(reader_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

HeldFileReader::~HeldFileReader() { Close(); }

void HeldFileReader::Close() {
  sqlite3_close_v2(reader_);
  reader_ = nullptr;
  std::lock_guard<std::mutex> lock(gHeldMutex);
  gHeldFiles.erase(name_);
}

}  // namespace galv
