#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of an operation that can fail for a reason worth telling (a file, a parse).
class Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Fail(std::string error) { return Status(std::move(error)); }

  bool IsOk() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& Error() const { return error_; }

 private:
  explicit Status(std::string error) : ok_(false), error_(std::move(error)) {}
  bool ok_ = true;
  std::string error_;
};

}  // namespace engine
