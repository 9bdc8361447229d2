// Times opening the settings centre on a full-capacity catalogue (FullCatalogue: 20 categories x
// 51 manufacturers x 101 models in price.nte) against the floor of showing the same price list in
// a table that keeps the file's lines and splits a line into its fields only when it is drawn.
//
// In process, on the offscreen platform, processor time of the thread; each timing runs from
// nothing to the window's first paint:
//   centre: building frmSet (which loads the options, price.nte, priceself.nte (absent), the
//           manufacturer page and the price pages) and showing it;
//   floor:  TextFile::readText of price.nte and priceself.nte, each line kept as a view into the
//           text by a table model whose cells are GetField of their line, set on a QTreeView the
//           size of the settings centre, shown.
// The manufacturer table is loaded once beforehand, as start-up has it when the window opens. One
// unmeasured opening of each, then 21 rounds pairing the two, alternating which goes first. The
// last line printed is "settings-centre-open-ratio: R" with R = median(centre) / median(floor).

#include "app/catalog.h"
#include "app/catalogfiles.h"
#include "app/datafilesize.h"
#include "app/getfield.h"
#include "fullcatalogue.h"
#include "measures.h"
#include "platform/fontdescription.h"
#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/frmSet.h"
#include "settings/pricelistpagewidget.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <list>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 21;

// The floor's table: the files' texts, and each line as a view into them, each cell GetField of
// its line when the view asks for it.
class LineTable : public QAbstractTableModel {
public:
    explicit LineTable(const QStringList &paths)
    {
        for (const QString &path : paths) {
            m_texts.push_back(TextFile::readText(path, DataFileSizeLimit).value_or(QString()));
            TextFile::forEachLine(m_texts.back(), [this](QStringView line) {
                m_lines.push_back(line);
                return true;
            });
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_lines.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        static constexpr int fieldOfColumn[] = {4, 1, 2, 3, 5};
        if (role != Qt::DisplayRole)
            return {};
        return GetFieldView(u"|", m_lines[size_t(index.row())], fieldOfColumn[index.column()]).toString();
    }

private:
    std::list<QString> m_texts; // the lines point into these: a list never moves them
    std::vector<QStringView> m_lines;
};

// Shows `window` and returns once it has been painted.
class FirstPaint : public QObject {
public:
    static bool showAndWait(QWidget &window)
    {
        FirstPaint watcher;
        window.installEventFilter(&watcher);
        window.show();
        QElapsedTimer limit;
        limit.start();
        while (!watcher.m_painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents();
        window.removeEventFilter(&watcher);
        return watcher.m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

// The settings centre's size, for the floor's window.
QSize centreSize;

bool openCentre(double &milliseconds)
{
    const double start = threadMilliseconds();
    auto window = std::make_unique<frmSet>();
    const bool shown = FirstPaint::showAndWait(*window);
    milliseconds = threadMilliseconds() - start;
    centreSize = window->size();
    return shown && window->systemPage->list()->model()->rowCount() > 0;
}

bool openFloor(double &milliseconds)
{
    const double start = threadMilliseconds();
    LineTable table({ProgramDir::file(QStringLiteral("price.nte")), ProgramDir::file(QStringLiteral("priceself.nte"))});
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setModel(&table);
    view.setFont(FontDescription{}.toQFont()); // the settings centre's face
    view.resize(centreSize);
    const bool shown = FirstPaint::showAndWait(view);
    milliseconds = threadMilliseconds() - start;
    return shown && table.rowCount() > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const int lines = FullCatalogue::write(folder.path());
    if (!folder.isValid() || lines < 0) {
        std::fprintf(stderr, "cannot write the catalogue\n");
        return 1;
    }
    ProgramDir::ScopedDirectory programDir(folder.path());
    SettingsStore::ScopedFilePath settings(QDir(folder.path()).filePath(QStringLiteral("Velquin.ini")));
    LoadCorpNames(ProgramDir::file(QStringLiteral("corp.nte")), CorpNames());

    double ignored = 0;
    if (!openCentre(ignored) || !openFloor(ignored)) {
        std::fprintf(stderr, "a window was not shown\n");
        return 1;
    }
    std::vector<double> centreTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < Rounds; ++round) {
        double centre = 0;
        double floor = 0;
        const bool shown = round % 2 ? openFloor(floor) && openCentre(centre) : openCentre(centre) && openFloor(floor);
        if (!shown) {
            std::fprintf(stderr, "a window was not shown\n");
            return 1;
        }
        centreTimes.push_back(centre);
        floorTimes.push_back(floor);
    }

    const double centre = median(centreTimes);
    const double floor = median(floorTimes);
    std::printf("price lines: %d\n", lines);
    std::printf("settings centre opened (median of %d, processor time): %.3f ms\n", Rounds, centre);
    std::printf("lines split when drawn (median of %d, processor time): %.3f ms\n", Rounds, floor);
    std::printf("settings-centre-open-ratio: %.3f\n", centre / floor);
    return 0;
}
