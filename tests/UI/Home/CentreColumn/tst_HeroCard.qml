import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "HeroCard"
    when: windowShown
    visible: true
    width: 804
    height: 240

    Component {
        id: heroCard
        HeroCard {
            width: testCase.width
        }
    }

    function init() {
        ViewRig.reset()
    }

    function test_the_title_breaks_where_its_text_does() {
        const card = createTemporaryObject(heroCard, testCase, {presenter: ViewRig.presenter("HeroCardPresenter")})
        const title = findChild(card, "heroTitle")
        compare(title.lineCount, 2)
        ViewRig.setSetting("preferredLanguage", "zh-Hans")
        compare(title.text, "让每次输入\n都有回响")
        compare(title.lineCount, 2)
    }

    function test_no_link_without_a_website() {
        // The test build names no website.
        const card = createTemporaryObject(heroCard, testCase, {presenter: ViewRig.presenter("HeroCardPresenter")})
        verify(!findChild(card, "heroWebsiteLink").visible)
    }

    function test_the_card_at_its_narrowest_keeps_the_drawing_whole() {
        const card = createTemporaryObject(heroCard, testCase, {
            presenter: ViewRig.presenter("HeroCardPresenter"),
            width: 0
        })
        card.width = card.implicitWidth
        const graphic = findChild(card, "heroGraphic")
        compare(graphic.width, 260)
        compare(graphic.height, 170)
        const texts = findChild(card, "heroTextColumn")
        const titleRight = texts.mapToItem(card, texts.width, 0).x
        const graphicLeft = graphic.mapToItem(card, 0, 0).x
        fuzzyCompare(graphicLeft - titleRight, 14, 0.5)
    }
}
