// The blog's answer to a new entry. Whatever the input holds: an answer is never read from a
// cut-off body; inside a fault it is never a success, inside params never a fault; and an answer
// that is read at all is a well-formed methodResponse.
#include "fuzzcheck.h"
#include "output/newpostanswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzBytes(data, size);
    const NewPostAnswer answer = ReadNewPostAnswer(body);
    if (answer != NewPostAnswer::Unreadable) {
        FUZZ_CHECK(body.contains("methodResponse"));
        FUZZ_CHECK(body.contains(answer == NewPostAnswer::Published ? "params" : "fault"));
        // The root's last ">" cut off: the answer no longer ends.
        FUZZ_CHECK(ReadNewPostAnswer(body.left(body.lastIndexOf('>'))) == NewPostAnswer::Unreadable);
    }

    const QByteArray fault = "<?xml version=\"1.0\"?><methodResponse><fault>" + body + "</fault></methodResponse>";
    FUZZ_CHECK(ReadNewPostAnswer(fault) != NewPostAnswer::Published);
    const QByteArray params = "<methodResponse><params>" + body + "</params></methodResponse>";
    FUZZ_CHECK(ReadNewPostAnswer(params) != NewPostAnswer::Fault);
    return 0;
}
