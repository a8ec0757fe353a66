#include "generators/working_state.h"

namespace generators {

WorkingState& State() {
    static WorkingState state;
    return state;
}

}  // namespace generators
