#include "cli/Output.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace kesh::cli {

namespace {

// Why the write just made failed, in the system's words.
Fault WriteFailure()
{
    Fault fault{Failure::OutputNotWritten};
    fault.Error = errno;
    fault.SystemText = errno != 0 ? std::strerror(errno) : "the output stream failed";
    return fault;
}

} // namespace

Output::Output(std::ostream& out)
    : out_(out)
{
}

void Output::Put(std::string_view text)
{
    if (!failed_)
        return;
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out_)
        failed_ = WriteFailure();
}

Result Output::Flush()
{
    if (!failed_)
        return failed_;
    // A stream that failed before (a print that flushed itself) keeps the errno of its failure.
    if (out_) {
        errno = 0;
        out_.flush();
    }
    if (!out_)
        failed_ = WriteFailure();
    return failed_;
}

} // namespace kesh::cli
