#include "app/catalogfiles.h"

#include "app/datafilesize.h"
#include "app/pricelistlines.h"
#include "app/pricetext.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <iterator>

// Within this size every line, and so every field, fits the catalogue's records (a GBK file
// decodes to no more characters than it has bytes).
static_assert(DataFileSizeLimit <= CatalogModel::MaxTextLength);

namespace {

// Lines come grouped by category and manufacturer. The models of consecutive lines for one cell
// are gathered here and given to the cell together, so that the cell is allocated once at its
// size instead of growing model by model.
class CellRun {
public:
    CellRun() { m_models.reserve(CatalogModelCount); }

    // The models the cell holds, those gathered for it included.
    qsizetype count(const CatalogCorp &cell) const
    {
        return cell.Model.size() + (&cell == m_cell ? m_models.size() : 0);
    }

    void add(CatalogCorp &cell, CatalogModel model)
    {
        if (&cell != m_cell) {
            flush();
            m_cell = &cell;
        }
        m_models.push_back(std::move(model));
    }

    void flush()
    {
        if (!m_cell)
            return;
        m_cell->Model.reserve(m_cell->Model.size() + m_models.size());
        std::move(m_models.begin(), m_models.end(), std::back_inserter(m_cell->Model));
        m_models.clear();
        m_cell = nullptr;
    }

private:
    CatalogCorp *m_cell = nullptr;
    std::vector<CatalogModel> m_models;
};

// The stop with the lines not read counted, `unread` being the text from the start of the line
// that stopped the reading; nothing when they are all empty.
std::optional<PriceListStop> completedStop(PriceListStop stop, QStringView unread)
{
    TextFile::forEachLine(unread, [&](QStringView content) {
        if (!content.isEmpty())
            ++stop.linesNotRead;
        return true;
    });
    if (stop.linesNotRead == 0)
        return std::nullopt;
    return stop;
}

} // namespace

bool LoadCorpNames(const QString &path, CorpNameTable &corpNames)
{
    const std::optional<QString> text = TextFile::readText(path, DataFileSizeLimit);
    if (!text)
        return !QFileInfo::exists(path);
    int k = 0;
    TextFile::forEachLine(*text, [&](QStringView line) {
        corpNames[k] = line.isEmpty() ? QStringList() : line.toString().split(QLatin1Char('|'));
        return ++k < PartCount;
    });
    return true;
}

std::optional<PriceListStop> LoadPriceList(const QString &path, const CorpNameTable &corpNames,
                                           PriceCatalogTable &catalog)
{
    std::optional<QString> read = TextFile::readText(path, DataFileSizeLimit);
    if (!read) {
        if (!QFileInfo::exists(path))
            return std::nullopt;
        return PriceListStop{path, 0, PriceListStop::Reason::Unreadable, {}, 0};
    }
    const QStringView text = catalog.retain(std::move(*read));
    // Lines come grouped by category and manufacturer, so the previous line's answers are
    // usually this line's as well.
    int lineNumber = 0;
    QStringView lastPartName;
    qint16 part = GetPartIndex(lastPartName);
    QStringView lastCorpName;
    int lastCorpPart = -1;
    std::optional<qint16> corp;
    CellRun run;
    std::optional<PriceListStop> stop;
    const auto stopAt = [&](PriceListStop::Reason reason, QStringView field) {
        stop = PriceListStop{path, lineNumber, reason, field.toString(), 0};
    };
    PriceListLines lines(text);
    PriceListLines::Line line;
    while (lines.next(line)) {
        ++lineNumber;
        if (line.text.isEmpty()) {
            stopAt(PriceListStop::Reason::EmptyLine, {});
            break;
        }
        if (line.category != lastPartName) {
            part = GetPartIndex(line.category);
            lastPartName = line.category;
        }
        if (part != lastCorpPart || line.corp != lastCorpName) {
            corp = FindCorpIndex(corpNames, line.corp, part);
            lastCorpName = line.corp;
            lastCorpPart = part;
        }
        if (!corp) {
            stopAt(PriceListStop::Reason::NoManufacturers, PartNames()[part]);
            break;
        }
        if (*corp > OtherCorpIndex) {
            stopAt(PriceListStop::Reason::CorpBeyondCells, line.corp);
            break;
        }
        CatalogCorp &cell = catalog[part].Corp[*corp];
        if (run.count(cell) >= CatalogModelCount) {
            stopAt(PriceListStop::Reason::CellFull, line.corp);
            break;
        }
        const std::optional<qint16> price = ParsePriceText(line.price);
        if (!price) {
            stopAt(PriceListStop::Reason::BadPrice, line.price);
            break;
        }
        run.add(cell, catalog.keptModel(line.model, *price, line.note));
    }
    run.flush();
    if (!stop)
        return std::nullopt;
    return completedStop(*stop, lines.fromLastLine());
}
