// How a save record names its members. Each record lists its fields once, in declaration
// order, and the JSON reader and writer (SaveJson.h) walk that list: the order is the member
// order of the file, which players' old files rely on, so never reorder a list.
//
//   struct Food {
//       std::string id;
//       int32_t price = 0;
//       static constexpr const char* kTypeName = "Food";
//       static constexpr auto fields() { return std::tuple{field("id", &Food::id), field("price",
//       &Food::price)}; }
//   };
//
// Enumerations are listed the same way through EnumMembers (see GlobalVars.h).
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace game {

template <class Record, class Value> struct Field {
    const char* name;
    Value Record::*member;
};

template <class Record, class Value>
constexpr Field<Record, Value> field(const char* name, Value Record::*member) {
    return {name, member};
}

// Specialise for each enumeration written by member name:
//   template <> struct EnumMembers<Season> {
//       static constexpr const char* kTypeName = "GlobalVars.Season";
//       static constexpr std::array<std::pair<const char*, Season>, 4> kMembers{{...}};
//   };
template <class E> struct EnumMembers;

template <class T>
concept SaveRecord = requires {
    T::fields();
    T::kTypeName;
};

template <class E>
concept NamedEnum = requires {
    EnumMembers<E>::kMembers;
    EnumMembers<E>::kTypeName;
};

} // namespace game
