#include "wire/ByteConverter.h"
