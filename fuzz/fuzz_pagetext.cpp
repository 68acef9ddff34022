// The price and number forms pages write, read from any bytes.
#include "FuzzCommon.h"
#include "core/Misc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    const uint8_t flags = size ? data[0] : 0;

    QByteArray price = input.left(64);
    Misc::FormatP(price, flags & 16);
    QByteArray number = input.left(64);
    (void)Misc::ToNumber(number);
    return 0;
}
