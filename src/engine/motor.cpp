/*
 * Holds the engine's single state object, built on the first call to Motor(); every later call
 * returns that same object.
 */
#include "engine/motor.h"

namespace engine {

EstadoMotor& Motor() {
    static EstadoMotor estado;
    return estado;
}

}  // namespace engine
