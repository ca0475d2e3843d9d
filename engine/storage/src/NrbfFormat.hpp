/*
 * Holds the numbers that identify records, member types and versions in the stream, with small
 * helpers to map and test them. The record kinds are a plain enum so they compare directly with a
 * byte just read, while the member types are scoped and need a cast.
 */
#pragma once
// Record and type numbers of the stream, shared by the writer and the reader.
#include <cstdint>

#include "engine/storage/Nrbf.hpp"

namespace engine::nrbf::format {

enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's type is told in a class record.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum BinaryArrayType : uint8_t { Single = 0 };

constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;
constexpr int32_t HeaderId = -1;
constexpr int MaxLengthPrefixBytes = 5;  // 7 bits each, 31 bits in all

// The return after the switch covers a value outside the enumerators.
inline BinaryType ToBinary(Type::Kind kind) {
    switch (kind) {
        case Type::Kind::Primitive: return BinaryType::Primitive;
        case Type::Kind::String: return BinaryType::String;
        case Type::Kind::Object: return BinaryType::Object;
        case Type::Kind::SystemClass: return BinaryType::SystemClass;
        case Type::Kind::Class: return BinaryType::Class;
        case Type::Kind::ObjectArray: return BinaryType::ObjectArray;
        case Type::Kind::StringArray: return BinaryType::StringArray;
    }
    return BinaryType::Object;
}

// Takes the raw byte so that a number from the stream can be tested before it is used as a
// PrimitiveType.
inline bool IsSupported(uint8_t primitive) {
    switch (PrimitiveType(primitive)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Double:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
        case PrimitiveType::Single:
        case PrimitiveType::DateTime: return true;
    }
    return false;
}

// A date-time is one 64-bit word: the top two bits hold the kind and the low 62 the ticks. A raw
// value of 2^62 + 5 splits into kind 1 and ticks 5.
constexpr uint64_t KindShift = 62;
constexpr uint64_t TicksMask = (uint64_t{1} << KindShift) - 1;

}  // namespace engine::nrbf::format
