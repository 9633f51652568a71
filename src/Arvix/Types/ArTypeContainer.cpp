/*
 * Gives a record with a blank id a new GUID text and leaves other ids untouched.
 */
#include "Arvix/Types/ArTypeContainer.h"

#include "Arvix/Types/GuidText.h"

namespace Arvix::Types {

void ArTypeContainer::OnBeforeSerialize() {
    if (IsBlank(_id)) _id = NewGuidText();
}

} // namespace Arvix::Types
