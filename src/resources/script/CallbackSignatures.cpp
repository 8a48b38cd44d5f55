/*
 * Holds two tables of callback type names and registers every entry of both with the interpreter
 * it is given.
 */
#include "resources/script/CallbackSignatures.h"

namespace {

// The names are plain text, so the compiler accepts a misspelt one. Generic arguments are written
// without spaces, as in "Func<int,int,int>".
constexpr const char* Signatures[] = {
    "Action<int>", "Action<string>", "Action<DateTime>", "Action<MsgArgs>", "Action<ScriptObject>",
    "Action<object>", "Action<object[]>", "Action<bool>", "Action<Vector2>", "Action<Vector3>",
    "Action<string,Action<SpriteAtlas>>", "Action<SpriteAtlas>",
    "Action<SdkStatisticManager>", "Action<SdkADManager>",
    "Action<Scene,SceneLoadMode>",
    "Func<int,string>", "Func<ScriptObject,ScriptObject,int>", "Func<object,object>", "Func<int,int,int>",
    "Func<SpawnPoolSorter,bool>", "Func<TemplatePool,bool>", "Func<ScriptObject,bool>", "Func<ScriptObject,int>",
    "Func<BaseScrollElement>", "Func<BaseScrollElementAdapter,bool>",
    "Func<KeyValuePair<int,List<ScriptObject>>,bool>", "Func<KeyValuePair<int,List<ScriptObject>>,ScriptObject>",
    "Func<Vector3>",
};

// Kept apart because these go to RegisterConverter. Only "Action<Scene,SceneLoadMode>" stands in
// both tables; "Action<float>", for one, is registered as a converter alone.
constexpr const char* Converters[] = {
    "Comparison<ScriptObject>", "Comparison<int>", "Action<Scene,SceneLoadMode>",
    "Predicate<SpawnPoolSorter>", "Predicate<TemplatePool>", "Action", "Action<float>",
    "Predicate<ScriptObject>", "TweenDone", "TweenSet<Vector3>", "TweenGet<Vector3>",
};

}  // namespace

// Both loops take their length from the arrays, so a new entry needs no count changed.
void CallbackSignatures::Register(engine::script::Interpreter& domain) {
    for (const char* s : Signatures) domain.RegisterSignature(s);
    for (const char* c : Converters) domain.RegisterConverter(c);
}
