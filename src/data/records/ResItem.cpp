/*
 * Reads the record of a downloadable file from tag text, by one-letter tags instead of by position
 * in a line.
 */
#include "data/records/ResItem.h"

#include "data/records/RecordLine.h"

namespace seoga {

void ResFileItem::FromDataString(std::string_view a_strData) {
    // Without this return, empty text would still overwrite the fields and renumber the record.
    if (a_strData.empty()) return;
    nFileNo = TagText::Int(a_strData, "A");
    strResourceName = TagText::Text(a_strData, "B");
    strResourceExt = TagText::Text(a_strData, "C");
    strRelativePath = TagText::Text(a_strData, "D");
    strVersionCode = TagText::Text(a_strData, "E");
    strDecryptKey = TagText::Text(a_strData, "F");
    strFileName = TagText::Text(a_strData, "G");
    lFileSize = HString::ToAtol(TagText::Text(a_strData, "H"));
    strExtraData = {TagText::Text(a_strData, "I"), TagText::Text(a_strData, "J"), TagText::Text(a_strData, "K")};
    // Needs nFileNo read first: file 12 becomes 1'000'012.
    nResNo = ResNoFrom(FILE_RES_NO_START, nFileNo);
}

}  // namespace seoga
