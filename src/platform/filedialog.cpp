/*
 * Turns a CommonDialog's public fields into one FileDialogRequest and hands it to whichever
 * FileDialogService is installed. The answer is written back into FileName, and the folder of a
 * confirmed choice is remembered.
 */
#include "platform/filedialog.h"

#include "platform/dialogstartfolder.h"
#include "platform/filedialogfilter.h"
#include "platform/filenameending.h"

namespace {

// Where the program has installed no dialog (no display): nothing is chosen.
class NoFileDialog : public FileDialogService {
public:
    std::optional<QString> choose(const FileDialogRequest &) override { return std::nullopt; }
};

} // namespace

template <>
std::unique_ptr<FileDialogService> InstalledService<FileDialogService>::makeDefault()
{
    return std::make_unique<NoFileDialog>();
}

bool CommonDialog::ShowOpen()
{
    return show(FileDialogRequest::Mode::Open);
}

bool CommonDialog::ShowSave()
{
    return show(FileDialogRequest::Mode::Save);
}

bool CommonDialog::show(FileDialogRequest::Mode mode)
{
    // Only a save gets the default ending; an open keeps the name exactly as chosen.
    const QString ending = mode == FileDialogRequest::Mode::Save ? DefaultExt : QString();
    const FileDialogRequest request{mode,   FileName, DialogStartFolder(InitDir), ending, FileDialogNameFilters(Filter),
                                    m_owner, DialogTitle};
    const std::optional<QString> chosen = InstalledService<FileDialogService>::get().choose(request);
    // A cancel empties FileName; a choice gets DefaultExt, so "a" with "VQC" becomes "a.VQC" while
    // "a.vqc" stays as it is.
    FileName = chosen ? NameWithEnding(*chosen, ending) : QString();
    // The folder is taken after the ending is added, from the name that will be written.
    if (chosen)
        RememberDialogFolder(FileName);
    return chosen.has_value();
}
