#pragma once

#include <gmock/gmock.h>

#include "core/HProcManager.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace seoga {

class CoreTest : public EngineTest {
protected:
    void Start(Routine a_routine) { HProcManager::shared().StartRoutine(std::move(a_routine)); }

    /// Runs frames until the task has ended, and gives its result or throws what it threw.
    template <class T>
    T Await(Task<T> a_task) {
        std::optional<T> result;
        std::exception_ptr failure;
        Start(Capture(std::move(a_task), &result, &failure));
        m_driver.Until([&] { return result || failure; });
        if (failure) std::rethrow_exception(failure);
        return std::move(*result);
    }

    /// Runs frames until the scheduler has made its next pass.
    void Pass() {
        bool passed = false;
        HProcManager::RunOnMainThread([&] { passed = true; });
        m_driver.Until([&] { return passed; });
    }

    std::string DataPath(std::string_view a_strName) const { return m_options.dataFolder / a_strName; }

    static std::string Png(int a_nWidth, int a_nHeight) {
        return std::string(AsText(Picture::Blank(a_nWidth, a_nHeight).EncodePng()));
    }

private:
    template <class T>
    static Routine Capture(Task<T> a_task, std::optional<T>* a_pResult, std::exception_ptr* a_pFailure) {
        try {
            a_pResult->emplace(co_await a_task);
        } catch (...) {
            *a_pFailure = std::current_exception();
        }
    }
};

}  // namespace seoga
