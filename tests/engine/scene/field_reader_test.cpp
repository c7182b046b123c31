// Reading designer fields: every readable type, setters, nested objects, raw sub-trees, and the
// errors for values of the wrong type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/scene_test_support.h"

namespace fields_test {

using engine::Color;
using engine::FieldReader;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// Reads one component that holds a field of each kind the reader supports. A test passes a piece
// of JSON to Read, which writes it into a template, instantiates that and returns the component;
// the registered function copies each key into its field. A bad value makes Read return null and
// logs one error, and the table near the end pairs such values with their messages. References are
// filled in after the fields are read, so tests look at them only once Read has returned.
enum class Fruit { None = 0, Apple = 3, Pear = 7 };
// These names are what JSON may use. The reader takes the number as well, so "Pear", 7 and the map
// key "7" all mean Pear.
REGISTER_ENUM(Fruit, {"None", Fruit::None}, {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear});

struct Padding {
    float left = 0;
    float right = 0;
    Ref<engine::Node> anchor;
};
// The reader finds this overload for Padding, alone or in a vector. The keys asked for here are
// also the only ones allowed: "top" fails as an unknown field.
void ReadFields(const FieldReader& in, Padding& p) {
    in("left", p.left);
    in("right", p.right);
    in("anchor", p.anchor);
}

class Fields : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string text;
    Vec2 size;
    Vec3 offset;
    // Without a key this stays white, the type's own default.
    Color tint;
    Fruit fruit = Fruit::None;
    engine::LayerMask mask;
    engine::Template spawn;
    std::vector<int> steps;
    std::vector<bool> switches;
    std::vector<Fruit> basket;
    std::map<Fruit, int> stock;
    std::map<std::string, float> weights;
    Padding padding;
    std::vector<Padding> pads;
    std::string clipsText;  // from a raw sub-tree
    // Tells an absent key from one that was read, which the value of area alone could not show.
    bool hadArea = false;

    void SetArea(float area) { _area = area; }
    [[nodiscard]] float area() const { return _area; }
    void SetOwner(Ref<engine::Node> owner) { _owner = owner; }
    [[nodiscard]] engine::Node* owner() const { return _owner.get(); }

private:
    float _area = 0;
    Ref<engine::Node> _owner;
};

// Each key asked for here counts as known, and any other key in the JSON is an error, so a new
// field has to be read here before a file may use it.
REGISTER_COMPONENT(Fields, [](Fields& self, const FieldReader& in) {
    in("flag", self.flag);
    in("count", self.count);
    in("speed", self.speed);
    in("precise", self.precise);
    in("text", self.text);
    in("size", self.size);
    in("offset", self.offset);
    in("tint", self.tint);
    in("fruit", self.fruit);
    in("mask", self.mask);
    in("spawn", self.spawn);
    in("steps", self.steps);
    in("switches", self.switches);
    in("basket", self.basket);
    in("stock", self.stock);
    in("weights", self.weights);
    in("padding", self.padding);
    in("pads", self.pads);
    self.hadArea = in.has("area");
    // For values behind a setter, the lambda's parameter type decides how the JSON is read. It
    // runs only when the key is present, so an absent area does not trip the check for zero.
    in("area", [&](float area) {
        // A rule of this field's own, reported at its place in the file like the reader's own
        // errors: -1 and 0 both fail.
        if (area <= 0) in.Fail("area", "area must be positive");
        self.SetArea(area);
    });
    // The setter receives the reference after it has been resolved, not while the other fields are
    // being read.
    in("owner", [&](Ref<engine::Node> owner) { self.SetOwner(owner); });
    // Raw hands over the JSON as it stands, or null when the key is absent, for data the reader
    // has no type for.
    if (const nlohmann::json* clips = in.Raw("clips")) self.clipsText = clips->dump();
});

class FieldReaderTest : public testing_support::WorldTest {
protected:
    // The mask tests need these layer names, and the spawn field needs a template that exists.
    // Both files must be in place before Read instantiates anything.
    void SetUp() override {
        content.Write("project.json", R"({"layers": {"Default": 0, "UI": 5, "Interact": 8}})");
        content.Write("templates/empty.json", R"({"name": "Empty"})");
    }
    // Instantiates a template whose root has one Fields component with these fields.
    Fields* Read(const std::string& fields, const std::string& children = "[]") {
        // The fields are pasted in after a comma, so at least one must be given or the JSON is
        // invalid. Each call overwrites the same template, and a second Read in one test must see
        // the new text.
        content.Write("templates/case.json",
                      R"({"name": "Case", "components": [{"type": "Fields", )" + fields +
                          R"(}], "children": )" + children + "}");
        engine::Node* root = world.System<engine::SceneManager>().Instantiate("case");
        // A failed load gives no root, which is passed on as null.
        return root ? root->GetComponent<Fields>() : nullptr;
    }
    scene_test::TempContent content;
};

TEST_F(FieldReaderTest, ReadsEveryType) {
    Fields* f = Read(R"(
        "flag": true, "count": -12, "speed": 2.5, "precise": 0.125, "text": "hello",
        "size": [3, 4], "offset": [1, 2], "tint": "#FF800080", "fruit": "Pear",
        "mask": ["UI", "Interact"], "spawn": "empty", "steps": [1, 2, 3],
        "switches": [true, false], "basket": ["Apple", 7, "None"],
        "stock": {"Apple": 2, "7": 5}, "weights": {"light": 0.5},
        "padding": {"left": 1, "right": 2}, "pads": [{"left": 3}, {"right": 4}],
        "area": 6, "clips": [{"name": "FadeIn", "length": 1}]
    )");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->count, -12);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_DOUBLE_EQ(f->precise, 0.125);
    EXPECT_EQ(f->text, "hello");
    EXPECT_EQ(f->size, Vec2(3, 4));
    // Two numbers are enough for a Vec3; z is then 0.
    EXPECT_EQ(f->offset, Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(f->tint.r, 1);
    // The colour is read as #RRGGBBAA: FF, 80, 00 and 80 give 1, 128/255, 0 and 128/255.
    EXPECT_NEAR(f->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(f->tint.b, 0);
    EXPECT_NEAR(f->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->fruit, Fruit::Pear);
    // Layer names become bits by their number in project.json: UI is 5 and Interact is 8, so the
    // value is 32 + 256 = 288.
    EXPECT_EQ(f->mask.value, (1u << 5) | (1u << 8));
    EXPECT_EQ(f->spawn.name(), "empty");
    EXPECT_EQ(f->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f->switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(f->basket, (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::None}));
    EXPECT_EQ(f->stock, (std::map<Fruit, int>{{Fruit::Apple, 2}, {Fruit::Pear, 5}}));
    EXPECT_EQ(f->weights, (std::map<std::string, float>{{"light", 0.5f}}));
    EXPECT_FLOAT_EQ(f->padding.left, 1);
    EXPECT_FLOAT_EQ(f->padding.right, 2);
    ASSERT_EQ(f->pads.size(), 2u);
    EXPECT_FLOAT_EQ(f->pads[0].left, 3);
    EXPECT_FLOAT_EQ(f->pads[1].right, 4);
    EXPECT_TRUE(f->hadArea);
    EXPECT_FLOAT_EQ(f->area(), 6);
    // nlohmann::json keeps object keys sorted, so "length" comes out before "name" whatever order
    // the file used.
    EXPECT_EQ(f->clipsText, R"([{"length":1,"name":"FadeIn"}])");
}

TEST_F(FieldReaderTest, AbsentKeysLeaveDefaults) {
    Fields* f = Read(R"("count": 1)");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text, "");
    EXPECT_EQ(f->tint, Color::White());
    EXPECT_FALSE(f->hadArea);
    EXPECT_FALSE(f->spawn.valid());
}

TEST_F(FieldReaderTest, ColoursAndVectorsTakeTheirShortForms) {
    Fields* f = Read(R"("tint": [0.5, 0.25, 1], "offset": [1, 2, 3])");
    ASSERT_NE(f, nullptr);
    // Three channels, or six hex digits as below, leave alpha at 1.
    EXPECT_EQ(f->tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(f->offset, Vec3(1, 2, 3));
    f = Read(R"("tint": "#00ff00", "mask": 6)");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tint, (Color{0, 1, 0, 1}));
    // A number is taken as the mask itself, so 6 means layers 1 and 2, not layer 6.
    EXPECT_EQ(f->mask.value, 6u);
}

TEST_F(FieldReaderTest, ReferencesReachSettersAndNestedStructsOnceResolved) {
    // "@Child" names a node below the root, and "@." the node that holds the component. The three
    // fields cover a setter, a nested struct and a struct inside a vector.
    Fields* f =
        Read(R"("owner": "@Child", "padding": {"anchor": "@."}, "pads": [{"anchor": "@Child"}])",
             R"([{"name": "Child"}])");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->owner(), f->node().Find("Child"));
    EXPECT_EQ(f->padding.anchor.get(), &f->node());
    EXPECT_EQ(f->pads[0].anchor.get(), f->node().Find("Child"));
}

struct BadValue {
    const char* fields;
    const char* message;  // after "templates/case.json: "
};

// GoogleTest calls this to show the parameter, so a failure prints the JSON at fault instead of
// the struct's bytes.
void PrintTo(const BadValue& c, std::ostream* os) {
    *os << c.fields;
}

// The fixture is already a test class, so only the parameter interface is added.
class BadValueTest : public FieldReaderTest, public testing::WithParamInterface<BadValue> {};

TEST_P(BadValueTest, FailsAtTheValue) {
    // Must exist before Read, which does the logging.
    scene_test::LoggedErrors errors;
    EXPECT_EQ(Read(GetParam().fields), nullptr);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_THAT(errors.lines()[0],
                testing::HasSubstr(std::string("templates/case.json: ") + GetParam().message));
}

// Each message starts with the JSON pointer to the value, down to the element or key: the "x" in
// [1, "x"] is at steps/1. 3000000000 is a whole number but above the int limit of 2147483647. The
// two hex colours fail on their five digits and on the G. "enabled" is checked although the
// registration above never reads it.
const BadValue kBadValues[] = {
    {R"("flag": 1)", "/components/0/flag: expected true or false, got number 1"},
    {R"("count": 1.5)", "/components/0/count: expected an integer, got number 1.5"},
    {R"("count": 3000000000)", "/components/0/count: integer 3000000000 is out of range"},
    {R"("speed": "fast")", "/components/0/speed: expected a number, got string \"fast\""},
    {R"("text": null)", "/components/0/text: expected a string, got null"},
    {R"("size": [1])", "/components/0/size: expected [x, y], got array [1]"},
    {R"("offset": [1, "2"])", "/components/0/offset: expected [x, y] or [x, y, z]"},
    {R"("tint": "#12345")", "/components/0/tint: expected a colour"},
    {R"("tint": "#12345G")", "/components/0/tint: expected a colour"},
    {R"("tint": [1, 2, 0, 1])", "/components/0/tint: colour channels are 0..1"},
    {R"("fruit": "Banana")", "/components/0/fruit: unknown Fruit 'Banana'"},
    {R"("fruit": true)", "/components/0/fruit: expected an enum name or number"},
    {R"("stock": {"Kiwi": 1})", "/components/0/stock/Kiwi: unknown Fruit key 'Kiwi'"},
    {R"("steps": [1, "x"])", "/components/0/steps/1: expected an integer"},
    {R"("padding": {"left": 1, "top": 2})", "/components/0/padding/top: unknown field 'top'"},
    {R"("padding": [1, 2])", "/components/0/padding: expected an object"},
    {R"("pads": [{"left": "x"}])", "/components/0/pads/0/left: expected a number"},
    {R"("mask": ["UI", "Sky"])", "/components/0/mask: unknown layer 'Sky'"},
    {R"("spawn": "missing")", "/components/0/spawn: template 'missing': templates/missing.json"},
    {R"("spawn": "../up")", "/components/0/spawn: bad template name '../up'"},
    {R"("area": -1)", "/components/0/area: area must be positive"},
    {R"("owner": "@Nobody")", "/components/0/owner: unresolved reference '@Nobody'"},
    {R"("enabled": "yes")", "/components/0/enabled: expected true or false"},
    {R"("colour": "#fff")", "/components/0/colour: unknown field 'colour'"},
};

INSTANTIATE_TEST_SUITE_P(Values, BadValueTest, testing::ValuesIn(kBadValues));

}  // namespace fields_test
