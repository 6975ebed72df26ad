/*
 * Maps the reader's text numbers to fixed Korean strings in one switch, so a new constant in the
 * header also needs a case here.
 */
#include "novel/TqLanguage.h"

namespace seoga {

std::string TqLanguage::GetString(int a_nTextIndex) {
    switch (a_nTextIndex) {
        case kOK: return "확인";
        case kSaveFailed: return "저장에 실패하였습니다.";
        case kAskLeave: return "이전 화면으로 돌아가시겠습니까?";
        case kYes: return "예";
        case kNo: return "아니오";
        case kDefaultNickname: return "루보";
        case kSadEnding: return "아쉽게도 새드엔딩이였네요.\n다음번에는 호감도를 더 올려 해피엔딩을 달성해 보세요^^!";
        default: return "";
    }
}

}  // namespace seoga
