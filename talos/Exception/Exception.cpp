/*
 * Supplies the texts that callers read through the virtual GetText.
 */
#include "talos/Exception/Exception.h"

#include <utility>

namespace Talos::Exception {

TaException::TaException() : text_("例外発生") {}

std::string TaException::GetText() const { return text_; }

// The base constructor still fills text_, but GetText returns detail_, so an empty detail is
// replaced here.
TaRuntimeException::TaRuntimeException(std::string detail)
    : detail_(detail.empty() ? std::string("実行時例外（範囲外の数値が指定されている)") : std::move(detail)) {}

std::string TaRuntimeException::GetText() const { return detail_; }

std::string TaInterruptedException::GetText() const { return "TaInterruptedException 例外"; }

std::string TaIllegalMonitorStateException::GetText() const { return "TaIllegalMonitorStateException 例外"; }

}  // namespace Talos::Exception
