// Record: lists a plain record's fields once, in declaration order, for the
// JSON and XML record utilities (Json.h, Xml.h).
//
//   struct Score {
//       int player_score = 0;
//       int opponent_score = 0;
//   };
//   QS_RECORD(Score, player_score, opponent_score)         // beside, in the same namespace
//
//   template <class T> struct Wrap {
//       std::vector<T> array;
//       QS_RECORD_IN(Wrap, array)                           // inside: class templates, private fields
//   };
//
//   struct TextHintData : Answer { std::string text; };
//   QS_RECORD_DERIVED(TextHintData, Answer, text)           // the base's fields come first
//   (QS_RECORD_DERIVED_IN is the same inside the body)
//
// A field that is not saved is simply left out of the list. Up to 256 fields.
// Optional hooks, found by name: OnBeforeSerialize() before a record is
// written, OnAfterDeserialize() after it has been read.
#pragma once
#include <optional>
#include <type_traits>

namespace engine::record_detail {
struct NoBase {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) const {}
};

template <class Base, class Self, class Visitor>
void VisitBase(Self& self, Visitor& visit) {
    if constexpr (!std::is_same_v<Base, NoBase>) {
        using B = std::conditional_t<std::is_const_v<Self>, const Base, Base>;
        QsRecordFields(static_cast<B&>(self), visit);
    }
}

// Runs OnBeforeSerialize, when the record has one, and then write(record):
// on the record itself when the hook is const, else on a copy.
template <class T, class Write>
auto BeforeSave(const T& record, Write&& write) {
    if constexpr (requires(const T& t) { t.OnBeforeSerialize(); }) {
        record.OnBeforeSerialize();
        return write(record);
    } else if constexpr (requires(T & t) { t.OnBeforeSerialize(); }) {
        T copy = record;
        copy.OnBeforeSerialize();
        return write(static_cast<const T&>(copy));
    } else {
        return write(record);
    }
}

template <class T>
void AfterLoad(T& record) {
    if constexpr (requires(T & t) { t.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}
}  // namespace engine::record_detail

namespace engine {
// A type whose fields are listed with QS_RECORD.
template <class T>
concept RecordType = requires(T& t, record_detail::FieldProbe probe) {
    QsRecordFields(t, probe);
};
}  // namespace engine

// A for-each over macro arguments (C++20 __VA_OPT__ recursion, 4^4 rescans, so up to 256 fields).
#define QS_DETAIL_PARENS ()
#define QS_DETAIL_EXPAND(...) QS_DETAIL_EXPAND3(QS_DETAIL_EXPAND3(QS_DETAIL_EXPAND3(QS_DETAIL_EXPAND3(__VA_ARGS__))))
#define QS_DETAIL_EXPAND3(...) QS_DETAIL_EXPAND2(QS_DETAIL_EXPAND2(QS_DETAIL_EXPAND2(QS_DETAIL_EXPAND2(__VA_ARGS__))))
#define QS_DETAIL_EXPAND2(...) QS_DETAIL_EXPAND1(QS_DETAIL_EXPAND1(QS_DETAIL_EXPAND1(QS_DETAIL_EXPAND1(__VA_ARGS__))))
#define QS_DETAIL_EXPAND1(...) QS_DETAIL_EXPAND0(QS_DETAIL_EXPAND0(QS_DETAIL_EXPAND0(QS_DETAIL_EXPAND0(__VA_ARGS__))))
#define QS_DETAIL_EXPAND0(...) __VA_ARGS__
#define QS_DETAIL_FOR_EACH(m, ...) __VA_OPT__(QS_DETAIL_EXPAND(QS_DETAIL_FOR_EACH_STEP(m, __VA_ARGS__)))
#define QS_DETAIL_FOR_EACH_STEP(m, a, ...) m(a) __VA_OPT__(QS_DETAIL_FOR_EACH_AGAIN QS_DETAIL_PARENS(m, __VA_ARGS__))
#define QS_DETAIL_FOR_EACH_AGAIN() QS_DETAIL_FOR_EACH_STEP

#define QS_DETAIL_FIELD(f) qsVisit(#f, qsRecord.f);

#define QS_DETAIL_RECORD_ONE(prefix, Type, Base, constness, ...)                \
    template <class QsVisitor>                                                  \
    prefix void QsRecordFields(constness Type& qsRecord, QsVisitor&& qsVisit) { \
        (void)qsRecord;                                                         \
        ::engine::record_detail::VisitBase<Base>(qsRecord, qsVisit);            \
        QS_DETAIL_FOR_EACH(QS_DETAIL_FIELD, __VA_ARGS__)                        \
    }

#define QS_DETAIL_RECORD(prefix, Type, Base, ...)           \
    QS_DETAIL_RECORD_ONE(prefix, Type, Base, , __VA_ARGS__) \
    QS_DETAIL_RECORD_ONE(prefix, Type, Base, const, __VA_ARGS__)

#define QS_RECORD(Type, ...) QS_DETAIL_RECORD(inline, Type, ::engine::record_detail::NoBase, __VA_ARGS__)
#define QS_RECORD_IN(Type, ...) QS_DETAIL_RECORD(friend, Type, ::engine::record_detail::NoBase, __VA_ARGS__)
#define QS_RECORD_DERIVED(Type, Base, ...) QS_DETAIL_RECORD(inline, Type, Base, __VA_ARGS__)
#define QS_RECORD_DERIVED_IN(Type, Base, ...) QS_DETAIL_RECORD(friend, Type, Base, __VA_ARGS__)
