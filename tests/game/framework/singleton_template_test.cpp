// Single instances made from templates: a node of the type's name taken, else the declared
// template placed under the popup canvas, else an empty kept node; failures logged; made again
// once closed; nothing during quit.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "game/framework/singleton_template.h"
#include "tests/game/framework/singleton_fixture.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using VantleCommon::EventDatas;
using VantleCommon::SingletonTemplate;
using VantleCommon::TemplateAttribute;

// Declares no template, so it ends as an empty node unless one of its name exists.
class PlainPopup : public SingletonTemplate<PlainPopup> {};

// Made from resources/Popups/Rate.json, whose root carries one with 3 stars.
class RatePopup : public SingletonTemplate<RatePopup> {
public:
    static constexpr TemplateAttribute kTemplateAttribute{"Popups/Rate", 1};
    int stars = 0;
    // Set during Awake, while INSTANCE() is still making the object, to show that code run there
    // already gets this object.
    bool awakeFoundItself = false;
    int refreshes = 0;
    void OnRefresh(const EventDatas&) { ++refreshes; }

protected:
    void Awake() override {
        SingletonTemplate::Awake();
        awakeFoundItself = INSTANCE() == this;
    }
    std::span<const EventMethod> eventMethods() const override {
        // Static, because the returned span only points at the array and must stay valid after the
        // call.
        static constexpr EventMethod s_methods[] = {
            EventMethod::Of<&RatePopup::OnRefresh>({"RatePopup.Refresh"})};
        return s_methods;
    }
};

// Made from resources/DefaultPathPopup.json, whose root carries none.
class DefaultPathPopup : public SingletonTemplate<DefaultPathPopup> {
public:
    // Holds no path, so the type's short name is used to find the template.
    static constexpr TemplateAttribute kTemplateAttribute{};
};

class MissingPopup : public SingletonTemplate<MissingPopup> {
public:
    // No template can be loaded from this path, which leads to the error and the empty node.
    static constexpr TemplateAttribute kTemplateAttribute{"Popups/Missing"};
};

// The template's root carries this component and sets its stars, so it must be known by name. The
// other popups are added by code.
REGISTER_COMPONENT(RatePopup,
                   [](RatePopup& self, const engine::FieldReader& in) { in("stars", self.stars); });

class SingletonTemplateTest : public SingletonSceneTest {
protected:
    // A canvas root with two children already.
    engine::Node& Canvas(const char* name) {
        // The two children make the position among siblings visible: a popup placed at index 1
        // differs from one appended at index 2.
        engine::Node& canvas = world.CreateNode(name);
        world.CreateNode("Backdrop", &canvas);
        world.CreateNode("Frame", &canvas);
        return canvas;
    }
};

TEST_F(SingletonTemplateTest, WithoutTemplateOrNodeItGetsAnEmptyKeptNodeNamedAfterIt) {
    // Asking whether there is an instance must not make one.
    EXPECT_FALSE(PlainPopup::HasInstance());

    PlainPopup* popup = PlainPopup::INSTANCE();

    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PlainPopup::HasInstance());
    EXPECT_EQ(PlainPopup::INSTANCE(), popup);
    EXPECT_EQ(popup->node().name(), "PlainPopup");
    EXPECT_EQ(popup->node().parent(), nullptr);
    EXPECT_EQ(popup->node().scene(), &world.persistentScene());
    EXPECT_EQ(popup->node().childCount(), 0);
}

TEST_F(SingletonTemplateTest, ANodeOfItsNameIsTakenWhereItIs) {
    ASSERT_TRUE(Load("First"));
    // Created after the load, so it belongs to the scene "First" and not to the persistent one.
    engine::Node& named = world.CreateNode("PlainPopup");
    engine::Node& dying = world.CreateNode("RatePopup");
    // No frame runs before the lookup, so a node with the right name is still around while being
    // destroyed.
    dying.Destroy();

    PlainPopup* plain = PlainPopup::INSTANCE();
    RatePopup* rate = RatePopup::INSTANCE();

    EXPECT_EQ(&plain->node(), &named) << "given a component";
    EXPECT_EQ(named.scene(), world.FindScene("First"));
    EXPECT_NE(&rate->node(), &dying) << "a node being destroyed is not taken";
    // Three stars show that the popup came from its template once the dying node was passed over.
    EXPECT_EQ(rate->stars, 3);
}

TEST_F(SingletonTemplateTest, MadeFromItsTemplateUnderThePopupCanvas) {
    // Both canvases exist here, so the parent check below proves that PopupCanvas is preferred.
    Canvas("Canvas");
    engine::Node& popupCanvas = Canvas("PopupCanvas");

    RatePopup* popup = RatePopup::INSTANCE();

    ASSERT_NE(popup, nullptr);
    engine::Node& node = popup->node();
    EXPECT_EQ(popup->stars, 3) << "the template's own component";
    EXPECT_EQ(node.name(), "RatePopup");
    EXPECT_NE(node.Find("Stars"), nullptr);
    EXPECT_EQ(node.parent(), &popupCanvas);
    // Index 1 puts it between Backdrop and Frame.
    EXPECT_EQ(node.siblingIndex(), 1);
    EXPECT_EQ(node.transform().localPosition(), engine::Vec3{});
    // The template's own scale is 2, as the test without a canvas shows; placing it under a canvas
    // resets that to 1.
    EXPECT_EQ(node.transform().localScale(), engine::Vec3::One());
    EXPECT_EQ(node.scene(), popupCanvas.scene()) << "ends with the canvas's scene";
    EXPECT_TRUE(popup->awakeFoundItself);
    // The component on the template's root is used as it is, with no second one added.
    EXPECT_EQ(world.FindComponents<RatePopup>().size(), 1u);
}

TEST_F(SingletonTemplateTest, WithoutAPopupCanvasItGoesUnderTheCanvas) {
    engine::Node& canvas = Canvas("Canvas");

    EXPECT_EQ(RatePopup::INSTANCE()->node().parent(), &canvas);
}

TEST_F(SingletonTemplateTest, WithoutACanvasItIsAKeptRoot) {
    RatePopup* popup = RatePopup::INSTANCE();

    EXPECT_EQ(popup->node().parent(), nullptr);
    EXPECT_EQ(popup->node().scene(), &world.persistentScene());
    EXPECT_EQ(popup->node().transform().localScale(), engine::Vec3::One() * 2.0f)
        << "placed only under a canvas";
}

TEST_F(SingletonTemplateTest, ATemplateWithoutANameIsFoundByTheShortName) {
    DefaultPathPopup* popup = DefaultPathPopup::INSTANCE();

    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->node().name(), "DefaultPathPopup");
    EXPECT_NE(popup->node().Find("Frame"), nullptr);
    // The template's root had no such component, so exactly one was added to it.
    EXPECT_EQ(popup->node().GetComponents<DefaultPathPopup>().size(), 1u);
}

TEST_F(SingletonTemplateTest, AFailedTemplateIsLoggedAndReplacedByAnEmptyKeptNode) {
    // In place before the first access, because the failed load is logged during that call.
    testing_support::LogCapture captured;

    MissingPopup* popup = MissingPopup::INSTANCE();

    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->node().name(), "MissingPopup");
    EXPECT_EQ(popup->node().childCount(), 0);
    EXPECT_EQ(popup->node().scene(), &world.persistentScene());
    const auto errors = captured.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the template that failed, so a wrong path can be found from the log.
    EXPECT_NE(errors[0].find("Popups/Missing"), std::string::npos);
}

TEST_F(SingletonTemplateTest, AClosedOneIsMadeAgainFromItsTemplate) {
    Canvas("PopupCanvas");
    const engine::Ref<RatePopup> first = RatePopup::INSTANCE();
    // Differs from the template's 3, so reading 3 later proves a new load and not the old object.
    first->stars = 5;
    first->node().Destroy();
    // Lets the destruction finish, unlike the next test, which asks again within the same frame.
    Frames(1);
    EXPECT_FALSE(RatePopup::HasInstance());

    RatePopup* again = RatePopup::INSTANCE();

    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->stars, 3);
    EXPECT_EQ(world.FindComponents<RatePopup>().size(), 1u);
}

TEST_F(SingletonTemplateTest, OneClosedInThisFrameIsNotHandedOut) {
    RatePopup* closing = RatePopup::INSTANCE();
    closing->node().Destroy();

    EXPECT_FALSE(RatePopup::HasInstance());
    // Held as a Ref so the check after the frame can tell whether this object is still alive.
    const engine::Ref<RatePopup> again = RatePopup::INSTANCE();
    // The old popup's destruction finishes here and must not clear the instance that has already
    // replaced it.
    Frames(1);

    EXPECT_TRUE(again);
    EXPECT_EQ(RatePopup::INSTANCE(), again.get());
}

TEST_F(SingletonTemplateTest, LoadPlacesItUnderTheParentWhenOneIsGiven) {
    engine::Node& holder = world.CreateNode("Holder");

    PlainPopup* popup = PlainPopup::Load(nullptr);
    EXPECT_EQ(popup->node().parent(), nullptr);
    // The instance exists by now, so Load returns the same one and only moves it under the holder.
    EXPECT_EQ(PlainPopup::Load(&holder), popup);
    EXPECT_EQ(popup->node().parent(), &holder);
    // A null parent is ignored and does not detach the popup.
    popup->SetParent(nullptr);
    EXPECT_EQ(popup->node().parent(), &holder);
}

TEST_F(SingletonTemplateTest, ItHearsTheMessagesItDeclares) {
    // Made before the message is pushed, so that it is already listening.
    RatePopup* popup = RatePopup::INSTANCE();

    VantleCommon::EventManager::PushEvent("RatePopup.Refresh", {});

    // No frame has run since the push, so the message was delivered during the call itself.
    EXPECT_EQ(popup->refreshes, 1);
}

TEST_F(SingletonTemplateTest, NothingIsHandedOutOrMadeOnceTheAppQuits) {
    // Comes before the first access, so both calls below would otherwise have to make the popup.
    world.NotifyQuit();

    EXPECT_EQ(PlainPopup::INSTANCE(), nullptr);
    EXPECT_EQ(PlainPopup::Load(nullptr), nullptr);
    // Shows that no node was made and then withheld.
    EXPECT_EQ(world.FindNode("PlainPopup"), nullptr);
}

}  // namespace
}  // namespace game::fixtures
