// Writing and reading the recorder's records.
#include "RecorderRecord.h"

#include <vector>

namespace {

constexpr wchar_t FIELD_SEPARATOR = L'\t';
constexpr size_t FIELD_COUNT = 7;

// The fields of a line; the last one takes the rest of the line, separators included.
std::vector<std::wstring> SplitFields(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    // Splits off at most FIELD_COUNT - 1 fields, so any tabs in the command line stay inside the
    // last field.
    while (fields.size() + 1 < FIELD_COUNT) {
        size_t end = line.find(FIELD_SEPARATOR, start);
        if (end == std::wstring::npos)
            break;
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

std::wstring RecorderRecord::ToLine() const
{
    std::wstring line;
    for (const std::wstring& field : { std::to_wstring(processId), std::to_wstring(creationTime),
             std::to_wstring(usesShowWindow ? 1 : 0), std::to_wstring(showWindow), workingFolder, image })
        line += field + FIELD_SEPARATOR;
    return line + commandLine + L'\n';
}

std::optional<RecorderRecord> RecorderRecord::FromLine(const std::wstring& line)
{
    std::vector<std::wstring> fields = SplitFields(line);
    // A line with fewer than six tabs gives fewer fields and is no record: a cut line "12\t34"
    // gives two.
    if (fields.size() != FIELD_COUNT)
        return std::nullopt;
    RecorderRecord record;
    // stoul and stoull throw on text that is not a number or is too large for the type, and such a
    // line is no record.
    try {
        record.processId = std::stoul(fields[0]);
        record.creationTime = std::stoull(fields[1]);
        // Any text but "1" reads as false.
        record.usesShowWindow = fields[2] == L"1";
        record.showWindow = static_cast<unsigned>(std::stoul(fields[3]));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    record.workingFolder = fields[4];
    record.image = fields[5];
    record.commandLine = fields[6];
    return record;
}
