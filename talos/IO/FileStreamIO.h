#pragma once
// A file of the disk as an engine stream that reads and writes. Paths are made absolute against the
// base directory. Open and Close take the stream's own lock; reads, writes and moves do not, so one
// stream object belongs to one thread at a time, while separate streams may share a file.

#include <memory>
#include <mutex>

#include "talos/IO/StreamReader.h"
#include "talos/IO/StreamWriter.h"

namespace platform {
class File;
}

namespace Talos::IO {

// The file operations a reading and writing stream adds to the two stream sides.
class ITalosStreamIO {
public:
    virtual ~ITalosStreamIO() = default;

    // A new, closed stream of the same kind.
    virtual std::shared_ptr<ITalosStreamIO> CreateNew() const = 0;
    // Creates the file empty, replacing an existing one; false when it cannot be created.
    virtual bool CreateEmptyFile(const std::string& path) = 0;
    // Deletes the file; true when there is nothing to delete, false when it cannot be deleted.
    virtual bool RemoveFile(const std::string& path) = 0;
    // Reads a zero-terminated text from the position and leaves the position after the zero;
    // false when closed or when the stream ends without a zero.
    virtual bool ReadString(std::string& text) = 0;
    // Writes the text's bytes, then a zero byte when `withTerminator` is set; false when closed or
    // the write fails.
    virtual bool WriteString(const std::string& text, bool withTerminator) = 0;
    // Ends the file at the position; false when closed or refused.
    virtual bool Truncate() = 0;
};

class TaFileStreamIO : public ITalosStreamIO, public ITalosStreamReader, public ITalosStreamWriter {
public:
    TaFileStreamIO();
    TaFileStreamIO(const TaFileStreamIO&) = delete;
    TaFileStreamIO& operator=(const TaFileStreamIO&) = delete;
    ~TaFileStreamIO() override;

    // Opens an existing file (never creates one); false when already open or when it cannot be
    // opened. A file that may not be written opens for reading alone.
    bool Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override;
    std::string GetPath() const override;
    // The file's size; 0 when closed or on failure.
    std::uint32_t GetSize() const override;
    // Reads `count` bytes (0 = the file's size) into the resized vector, which keeps the bytes read;
    // false when closed, the size is 0 or nothing was read.
    bool ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count, std::uint32_t& read) override;
    // True when at least one byte was read, so reading at the end returns false.
    bool ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) override;
    bool WriteVector(const std::vector<std::uint8_t>& bytes, std::uint32_t count,
                     std::uint32_t& written) override;
    bool WriteEx(const void* buffer, std::uint32_t size, std::uint32_t& written) override;
    bool Seek(std::uint32_t position) override;
    bool Tell(std::uint32_t& position) const override;
    bool Skip(std::int32_t distance) override;
    bool SeekToBegin() override;
    bool SeekToEnd() override;
    // Whether the position equals the size.
    bool IsEof() const override;

    std::shared_ptr<ITalosStreamIO> CreateNew() const override;
    bool CreateEmptyFile(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool ReadString(std::string& text) override;
    bool WriteString(const std::string& text, bool withTerminator) override;
    bool Truncate() override;

private:
    std::mutex openCloseLock_;  // a plain mutex: the stream interfaces promise not to throw on destruction
    std::string path_;
    std::unique_ptr<platform::File> file_;
};

}  // namespace Talos::IO
