/*
 * Reads the head file's lines through TextFile, refusing a file larger than DataFileSizeLimit.
 */
#include "output/reportheadfile.h"

#include "app/datafilesize.h"
#include "platform/programdir.h"
#include "platform/textfile.h"

std::optional<QStringList> ReadReportHeadFile()
{
    return TextFile::readLines(ProgramDir::file(QStringLiteral("htmlout/top.htm")), DataFileSizeLimit);
}
