#pragma once
// Disk faults on demand for SQLite: while it lives, every database file is opened through
// a layer over the system's own that counts the file operations (open, read, write,
// truncate, sync, size, lock, shared-memory map and lock) and makes them fail from the
// k-th one on: the lock busy, an I/O error, a full disk, or no file descriptors left.
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace test {

class FaultyFiles {
public:
    enum class Fault { Busy, IoError, Full, NoDescriptors };

    FaultyFiles() {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("no SQLite file layer");
        vfs_ = *real_;
        vfs_.zName = "faulty-files";
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &OpenFile;
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK)
            throw std::runtime_error("cannot install the faulty file layer");
    }
    ~FaultyFiles() { sqlite3_vfs_unregister(&vfs_); }
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // Operations are counted from 1 from now on; none fails.
    void Reset() {
        calls_ = 0;
        failFrom_ = 0;
        failures_ = 0;
    }
    // The first operation at or after the k-th (counted since Reset) that can fail this
    // way fails; with `once` false, every such one after it too, until Clear.
    void FailFrom(int k, Fault fault, bool once) {
        failFrom_ = k;
        fault_ = fault;
        once_ = once;
        failures_ = 0;
    }
    // The disk is well again.
    void Clear() { failFrom_ = 0; }

    int Calls() const { return calls_; }
    int Failures() const { return failures_; }

private:
    enum class Op { Open, Read, Write, Truncate, Sync, Size, Lock, ShmMap, ShmLock, ShmMark };

    struct File {
        sqlite3_file base;
        FaultyFiles* owner;
        sqlite3_file* real;  // the system layer's file, right after this one
    };

    // The result code of the operation now being made, SQLITE_OK when it goes through.
    int Next(Op op) {
        ++calls_;
        if (failFrom_ == 0 || calls_ < failFrom_ || (once_ && failures_ > 0)) return SQLITE_OK;
        int code = CodeFor(op);
        if (code != SQLITE_OK) {
            ++failures_;
            // What the system would have said; SQLite reads it for its message.
            errno = fault_ == Fault::Full            ? ENOSPC
                    : fault_ == Fault::NoDescriptors ? EMFILE
                    : fault_ == Fault::IoError       ? EIO
                                                     : EAGAIN;
        }
        return code;
    }

    int CodeFor(Op op) const {
        switch (fault_) {
            case Fault::Busy:
                // A program that keeps the store for good holds its file lock; the
                // journal's own locks another one holds only for a moment (held for
                // good, SQLite's readers would spin on them for seconds).
                return op == Op::Lock || (op == Op::ShmLock && once_) ? SQLITE_BUSY : SQLITE_OK;
            case Fault::Full: return op == Op::Write ? SQLITE_FULL : SQLITE_OK;
            case Fault::NoDescriptors: return op == Op::Open ? SQLITE_CANTOPEN : SQLITE_OK;
            case Fault::IoError:
                switch (op) {
                    case Op::Open: return SQLITE_CANTOPEN;
                    case Op::Read: return SQLITE_IOERR_READ;
                    case Op::Write: return SQLITE_IOERR_WRITE;
                    case Op::Truncate: return SQLITE_IOERR_TRUNCATE;
                    case Op::Sync: return SQLITE_IOERR_FSYNC;
                    case Op::Size: return SQLITE_IOERR_FSTAT;
                    case Op::Lock: return SQLITE_IOERR_LOCK;
                    case Op::ShmMap: return SQLITE_IOERR_SHMMAP;
                    case Op::ShmLock:
                    case Op::ShmMark: return SQLITE_IOERR_SHMLOCK;
                }
        }
        return SQLITE_OK;
    }

    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }
    static int Check(sqlite3_file* f, Op op) { return Of(f)->owner->Next(op); }

    static int OpenFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                        int* outFlags) {
        auto* self = static_cast<FaultyFiles*>(vfs->pAppData);
        File* wrapped = Of(file);
        wrapped->base.pMethods = nullptr;
        if (int refused = self->Next(Op::Open); refused != SQLITE_OK) return refused;
        wrapped->owner = self;
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        int opened = self->real_->xOpen(self->real_, name, wrapped->real, flags, outFlags);
        // A file the system layer left with methods must be closed, even on failure.
        if (!wrapped->real->pMethods) return opened;
        self->methods_ = *wrapped->real->pMethods;
        self->methods_.xClose = [](sqlite3_file* f) {
            int code = Real(f)->pMethods->xClose(Real(f));
            f->pMethods = nullptr;
            return code;
        };
        self->methods_.xRead = [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
            int code = Check(f, Op::Read);
            return code ? code : Real(f)->pMethods->xRead(Real(f), out, n, at);
        };
        self->methods_.xWrite = [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
            int code = Check(f, Op::Write);
            return code ? code : Real(f)->pMethods->xWrite(Real(f), in, n, at);
        };
        self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            int code = Check(f, Op::Truncate);
            return code ? code : Real(f)->pMethods->xTruncate(Real(f), size);
        };
        self->methods_.xSync = [](sqlite3_file* f, int how) {
            int code = Check(f, Op::Sync);
            return code ? code : Real(f)->pMethods->xSync(Real(f), how);
        };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            int code = Check(f, Op::Size);
            return code ? code : Real(f)->pMethods->xFileSize(Real(f), size);
        };
        self->methods_.xLock = [](sqlite3_file* f, int level) {
            int code = Check(f, Op::Lock);
            return code ? code : Real(f)->pMethods->xLock(Real(f), level);
        };
        self->methods_.xUnlock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xUnlock(Real(f), level);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) {
            return Real(f)->pMethods->xSectorSize(Real(f));
        };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        self->methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                                    void volatile** out) {
            int code = Check(f, Op::ShmMap);
            return code ? code : Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        self->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int how) {
            // Releasing never fails. Another program in the journal holds the writer's,
            // the checkpoint's or the recovery's lock (the first three), never a reader's
            // mark for good.
            if (how & SQLITE_SHM_LOCK) {
                const bool held = (how & SQLITE_SHM_EXCLUSIVE) && offset < 3;
                int code = Check(f, held ? Op::ShmLock : Op::ShmMark);
                if (code) return code;
            }
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, how);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* f) {
            Real(f)->pMethods->xShmBarrier(Real(f));
        };
        self->methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        self->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        };
        self->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), at, p);
        };
        wrapped->base.pMethods = &self->methods_;
        return opened;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int calls_ = 0;
    int failFrom_ = 0;
    int failures_ = 0;
    bool once_ = true;
    Fault fault_ = Fault::IoError;
};

}  // namespace test
