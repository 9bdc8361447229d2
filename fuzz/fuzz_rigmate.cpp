// .DIY (Rigmate): at most the fields the slots use, and every row value is one of them or its
// reset content.
#include "designer/resetconfiguration.h"
#include "designer/rigmateconfigfile.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

// Splits and parses a fuzzed file. There are no more fields than the slots use, and each row's
// manufacturer, model, price and count is either its reset value or the decoded text of some
// field. The warranty always stays at its reset value, and the seller name and notes stay empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = RigmateConfigFile::SplitFields(fuzzBytes(data, size));
    FUZZ_CHECK(fields.size() <= RigmateConfigFile::UsedFieldCount);
    QStringList texts;
    for (const QByteArray &field : fields)
        texts << TextFile::decode(field);
    const Configuration read = RigmateConfigFile::Parse(fields);
    const Configuration reset = ResetConfiguration();
    for (size_t i = 0; i < read.rows.size(); ++i) {
        const PartRow &row = read.rows[i];
        const PartRow &fresh = reset.rows[i];
        FUZZ_CHECK(row.matter == fresh.matter);
        // Values are matched against fields decoded with TextFile::decode, so the check expects
        // Parse to decode the same way.
        for (const auto &[value, start] : {std::pair{&row.corp, &fresh.corp}, std::pair{&row.hardware, &fresh.hardware},
                                           std::pair{&row.price, &fresh.price}, std::pair{&row.number, &fresh.number}})
            FUZZ_CHECK(*value == *start || texts.contains(*value));
    }
    FUZZ_CHECK(read.sellName.isEmpty() && read.about.isEmpty());
    return 0;
}
