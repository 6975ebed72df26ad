#pragma once

#include "ui/HView.h"

namespace seoga {

/// Asks for a review in the store.
class UIReview : public HPopup {
public:
    static inline Current<UIReview> current;

private:
    friend Description<UIReview>;

    void OnBtnReview();
    void OnBtnClose() { Close(); }
};

}  // namespace seoga
