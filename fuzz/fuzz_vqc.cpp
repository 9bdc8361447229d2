// .VQC: whatever a file holds, saving what was read and reading it again gives the same
// configuration (after one save, so characters GBK cannot hold are already "?").
#include "designer/vqcconfigfile.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

namespace {

// The bytes a save writes.
QByteArray saved(const Configuration &configuration)
{
    return TextFile::encode(VQCConfigFile::Text(VQCConfigFile::Escaped(configuration))) + "\r\n";
}

Configuration reopened(const QByteArray &bytes)
{
    return VQCConfigFile::Parse(TextFile::splitLines(TextFile::decode(bytes)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Configuration read = reopened(fuzzBytes(data, size));
    const QByteArray first = saved(read);
    const Configuration again = reopened(first);
    FUZZ_CHECK(saved(again) == first);
    FUZZ_CHECK(VQCConfigFile::Escaped(again) == again);
    return 0;
}
